#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/enums/UIFormId.h"

namespace keepsake {

class PacksGame;

/// One look of one form, and the way to it from the home screen.
struct FormCase {
    UIFormId form;
    /// Tells the looks of one form apart.
    std::string variant;
    std::function<void(PacksGame&)> show;
    /// For its entrance to end.
    double settleSeconds = 0.6;

    std::string Name() const;
};

/// Gives a new game's player what the cases need: a finished story, two friends, savings, and every offer running.
void MakeRegularPlayer(PacksGame& game);

/// Every form has at least one. They are meant to be shown in order, in one game.
std::vector<FormCase> FormCases();

}  // namespace keepsake

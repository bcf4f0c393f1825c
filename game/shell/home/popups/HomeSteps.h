#pragma once

#include <vector>

#include "game/data/enums/ShellEnums.h"
#include "game/data/enums/UIFormId.h"

namespace keepsake {

/// Chooses the dialogs of a visit to the home screen: one piece of news if there is any, and otherwise the daily
/// rewards and one of the four offers that take turns.
class HomeSteps {
public:
    /// In order. None unless it is the run's first visit or follows a match.
    static std::vector<HomeStep> Choose(bool isFirstHome, bool isGameBackHome);
    /// For a step that is taken. If it is one of the four offers, the next search begins after it.
    static void AdvanceRotation(HomeStep step);
    /// Throws for a step that is never chosen.
    static UIFormId FormOf(HomeStep step);
};

}  // namespace keepsake

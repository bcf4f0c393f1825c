#pragma once

#include "engine/core/Format.h"
#include "game/data/Constant.h"
#include "tests/game/TestGame.h"

namespace keepsake {

/// A returning player of a high level, with a story of each character finished and the means to try everything.
inline GameSetup RichPlayer() {
    namespace Key = Constant::Setting;
    GameSetup setup{.popUps = true};
    setup.settings = {{Constant::ExpSaveKey, 1065},
                      {Constant::LevelSaveKey, 20},
                      {Key::NoAdsTicketCountKey, 3},
                      {"Currency_1", 50000},
                      {"Currency_2", 300},
                      {"Currency_6", 5},
                      {"Currency_7", 5},
                      {"Currency_8", 5}};
    for (int booster = 1; booster <= 4; ++booster) {
        setup.settings.push_back({Format(Key::PropItemUnlockKey, booster), true});
        setup.settings.push_back({Format(Key::PropItemDataKey, booster), 2});
    }
    for (int girl = 1; girl <= 4; ++girl)
        for (int grade = 1; grade <= 3; ++grade)
            setup.settings.push_back({Format(Key::GirlsGradeFinishKey, girl, 1, grade), true});
    return setup;
}

}  // namespace keepsake

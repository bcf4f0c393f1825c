#pragma once

#include "game/data/enums/EconomyEnums.h"
#include "game/data/enums/MatchEnums.h"
#include "game/data/enums/ShellEnums.h"

// News of a match. They are queued unless said otherwise.
namespace keepsake {

/// At once: a match was set up while the game screen is open.
struct GameStartEventArgs {
    int GameLevel = 0;
};

/// At once: the match moves on.
struct GameNextLevelEventArgs {
    int GameLevel = 0;
};

/// At once: the game screen is about to show a board, and the home screen's dialogs give way.
struct GameBoardShowEventArgs {};

/// At once: a match is being left for the tab bar, which the shell opens on `HomeTab`.
struct GameExitEventArgs {
    HomeTabType HomeTab{};
    bool IsOpenView = false;
};

struct GamePauseEventArgs {
    bool isPause = false;
};

struct GameComboEventArgs {
    int ComboIndex = 0;  // 0 when the combo is reset.
};

/// At once: a match is being settled, won or not.
struct GradeFinishEventArgs {
    int GirlId = 0;
    int Story = 0;
    int Grade = 0;
    int Level = 0;  // The stages completed.
};

/// A booster was used, or may have become usable.
struct PropItemActiveEventArgs {
    PropItemType ItemType{};
};

struct PropItemCountChangeEventArgs {
    PropItemType ItemType{};
    int BeforeCount = 0;
    int AddCount = 0;  // Negative for a reduction.
    int AfterCount = 0;

    static PropItemCountChangeEventArgs Create(PropItemType type, int added, int after) {
        return {type, after - added, added, after};
    }
};

struct CommonGuideEventArgs {
    CommonGuideEventType EventType{};
};

}  // namespace keepsake

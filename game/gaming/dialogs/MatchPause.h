#pragma once

#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/GameUIForm.h"

namespace keepsake {

/// Stops the game's time for a dialog that is opening. If the attempt ended in the frame that the dialog took to load,
/// it is closed instead: the revive or the result would lie over it, and wait for good on time that stands still.
inline void PauseMatchFor(GameUIForm& dialog) {
    GamingComponent& match = *GameEntry::Gaming;
    if (match.IsGameScene() && !match.IsGaming())
        dialog.Close();
    else
        match.PauseGame();
}

}  // namespace keepsake

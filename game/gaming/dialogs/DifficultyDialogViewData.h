#pragma once

#include "engine/core/Callback.h"

namespace keepsake {

/// The argument of the warning before a hard grade. The dialog closes before it calls one of these, and calls none when
/// the player backs out.
struct DifficultyDialogViewData {
    bool ShowMenu = false;
    Callback<> OnContinue = {}, OnUpgrade = {}, OnMenu = {};
};

}  // namespace keepsake

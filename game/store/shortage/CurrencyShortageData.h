#pragma once

#include "engine/core/Callback.h"
#include "game/data/enums/EconomyEnums.h"

namespace keepsake {

/// What the player cannot afford. Any feature that notices opens the one dialog for it:
///
///     UIExtension::OpenUIForm(UIFormId::CurrencyShortageView, CurrencyShortageData{CurrencyType::Gold, price});
struct CurrencyShortageData {
    keepsake::CurrencyType CurrencyType = keepsake::CurrencyType::Gold;
    /// The whole balance needed, not what is missing.
    int RequireCount = 0;
    /// For keys only: runs once, when the player has got enough of them in the dialog and has confirmed the reward.
    Callback<> EnoughAction = {};
};

}  // namespace keepsake

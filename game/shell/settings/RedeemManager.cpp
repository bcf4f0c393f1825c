/*
 * Compares the typed text with the codes from the layout, runs the action of the first match and
 * reports a success. Nothing about use is stored.
 */
#include "game/shell/settings/RedeemManager.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "runtime/core/Components.h"

namespace keepsake {

namespace {

constexpr int GoldForCode = 1000;

}  // namespace

KEEPSAKE_SCRIPT(RedeemManager);

RedeemManager& RedeemManager::GetInstance() {
    return Components::Get<RedeemManager>();
}

void RedeemManager::Bind(Binder& layout) {
    layout.Value("goldCode", _goldCode);
    layout.Value("autoPlayCode", _autoPlayCode);
    layout.Value("developerCode", _developerCode);
}

void RedeemManager::RedeemCDK(std::string_view redeemCode) const {
    // Without this, an empty input would match a code left empty in the layout.
    if (redeemCode.empty()) return;
    // The order matters if two codes are equal: only the first one's action runs.
    if (redeemCode == _goldCode)
        GameEntry::Currency->Add(GoldForCode);
    else if (redeemCode == _autoPlayCode)
        GameEntry::Level->SetAutoModel(true);
    else if (redeemCode == _developerCode)
        UIExtension::OpenUIForm(UIFormId::GMView);
    else
        return;
    // Reached only after a match, since a wrong code returns above.
    GameEntry::Analytics->OnShuShuGMCodeEvent(Constant::AnalyticsID::CODESUCCESS);
}

}  // namespace keepsake

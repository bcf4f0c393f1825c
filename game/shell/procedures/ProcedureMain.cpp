/*
 * Opens the first screen of play: the first level for a save that has not tried it yet, otherwise
 * the main view. The ZB view, when its setting is on, is opened before either.
 */
#include "game/shell/procedures/ProcedureMain.h"

#include "engine/scene/Scripts.h"
#include "game/data/constants/SettingKeys.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/main/MainView.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ProcedureMain);

void ProcedureMain::OnEnter() {
    SettingComponent& settings = *GameEntry::Setting;
    if (settings.GetBool(Constant::Setting::ZBKey)) UIExtension::OpenUIForm(UIFormId::ZBView);

    if (settings.GetBool(Constant::Setting::IsFirstGameKey, true)) {
        GameEntry::Level->EnterLevel(GameEntry::Girls->GetDisplayGirlsID(1), -1, 0);
        // Cleared whatever became of EnterLevel, so the first level is started from here only once
        // for a save.
        settings.SetBool(Constant::Setting::IsFirstGameKey, false);
    }
    // Also when the first level would not start, or the loading screen would stay for good.
    if (!GameEntry::Gaming->IsGameScene())
        UIExtension::OpenUIForm(UIFormId::MainView, MainViewData{HomeTabType::Home, true});
}

}  // namespace keepsake

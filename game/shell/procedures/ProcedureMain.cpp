#include "game/shell/procedures/ProcedureMain.h"

#include "engine/scene/Scripts.h"
#include "game/data/constants/SettingKeys.h"
#include "game/shell/GameEntry.h"
#include "game/shell/loading/LoadingView.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ProcedureMain);

void ProcedureMain::OnEnter() {
    SettingComponent& settings = *GameEntry::Setting;
    // TODO(UIExtension): open the lock screen, and the first level or the main form.
    settings.SetBool(Constant::Setting::IsFirstGameKey, false);
    LoadingView::FinishLoad();
}

}  // namespace keepsake

#include "game/offers/common/DailyClaims.h"

#include "game/shell/GameEntry.h"
#include "game/shell/notices/MessageView.h"
#include "game/shell/time/TimeComponent.h"

namespace keepsake {

bool RequireNetworkTime() {
    if (GameEntry::Time->IsNetTime()) return true;
    MessageView::ShowMessage("UI/Nonetwork");
    GameEntry::Time->GetNetworkTime();
    return false;
}

}  // namespace keepsake

/*
 * Shows the update prompt and sends the player to the address it was opened with. Whether it is
 * forced is settled once in OnOpen, and the two closing buttons and the escape key all follow
 * that.
 */
#include "game/shell/prompts/GameUpdateView.h"

#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "runtime/core/UserData.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GameUpdateView);

bool GameUpdateView::IsStoreLink(std::string_view url) {
    const std::string lower = ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://");
}

void GameUpdateView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_btnCancel", _btnCancel);
    layout.Field("_btnClose", _btnClose);
    layout.Action("OnUpdateClick", &GameUpdateView::OnUpdateClick);
}

void GameUpdateView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    const auto update = UserDataOr<GameUpdateViewData>(userData);
    _url = update.url;
    // Only exactly 1 forces the update. 0 and any other number leave both closing buttons visible.
    _isForced = update.strongupdate == 1;
    _btnCancel->SetActive(!_isForced);
    _btnClose->SetActive(!_isForced);
}

void GameUpdateView::OnResponseEscKey() {
    if (!_isForced) Close();
}

void GameUpdateView::OnUpdateClick() {
    if (IsStoreLink(_url)) Device::OpenUrl(_url);
}

}  // namespace keepsake

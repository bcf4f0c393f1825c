/*
 * Shows its node on a click and hides it at a pointer release in a later frame; the mark is
 * cleared by the first `LateUpdate` after the click, with or without a release.
 */
#include "game/shell/topbar/TopContainerExpItem.h"

#include "engine/device/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(TopContainerExpItem);

void TopContainerExpItem::Bind(Binder& layout) {
    layout.Action("OnClick", &TopContainerExpItem::OnClick);
}

void TopContainerExpItem::OnClick() {
    _shownThisFrame = true;
    GetNode().SetActive(true);
}

void TopContainerExpItem::LateUpdate() {
    if (!std::exchange(_shownThisFrame, false) && Input::Happened(InputEvent::Kind::PointerUp))
        GetNode().SetActive(false);
}

}  // namespace keepsake

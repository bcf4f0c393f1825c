/*
 * Moves three nodes between the heights they had at creation and the hidden heights read from the
 * layout, and flips the arrow to match.
 */
#include "game/girls/album/tab/AlbumGridPanel.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AlbumGridPanel);

void AlbumGridPanel::Bind(Binder& layout) {
    layout.Field("_panel", _panel.node);
    layout.Field("_btnHide", _btnHide.node);
    layout.Field("_btnEnter", _btnEnter.node);
    layout.Field("_objArrow", _objArrow);
    layout.Value("hiddenPanelY", _panel.hiddenY);
    layout.Value("hiddenHideY", _btnHide.hiddenY);
    layout.Value("hiddenEnterY", _btnEnter.hiddenY);
}

void AlbumGridPanel::OnCreate() {
    for (Part* part : {&_panel, &_btnHide, &_btnEnter}) part->shownY = part->node->Position().y;
}

void AlbumGridPanel::SetShown(bool isShown, float seconds) {
    _isShown = isShown;
    _objArrow->SetScale({1, isShown ? 1 : -1});
    for (const Part* part : {&_panel, &_btnHide, &_btnEnter}) {
        // A slide still running from an earlier call would otherwise compete with the new one for
        // the same height.
        Tweens::Kill(*part->node);
        const Tween slide = Tweens::MoveY(*part->node, isShown ? part->shownY : part->hiddenY, seconds);
        // Completed by hand, so the node is already in place when the call returns.
        if (seconds == 0) slide.Complete();
    }
}

}  // namespace keepsake

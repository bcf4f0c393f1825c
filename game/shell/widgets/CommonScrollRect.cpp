/*
 * Hands each drag event to the owner's callback first and tests the switch only afterwards, so the
 * callback can still decide whether the view handles that very event.
 */
#include "game/shell/widgets/CommonScrollRect.h"

#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CommonScrollRect);

void CommonScrollRect::OnBeginDrag(const PointerEvent& event) {
    BeginDragStartAction(event);
    if (IsCanBaseBeginDrag) ScrollView::OnBeginDrag(event);
}

void CommonScrollRect::OnDrag(const PointerEvent& event) {
    DragStartAction(event);
    if (IsCanBaseDrag) ScrollView::OnDrag(event);
}

void CommonScrollRect::OnEndDrag(const PointerEvent& event) {
    EndDragStartAction(event);
    if (IsCanBaseEndDrag) ScrollView::OnEndDrag(event);
}

}  // namespace keepsake

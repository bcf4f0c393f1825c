#pragma once

#include "engine/ui/ScrollView.h"

namespace keepsake {

/// A scroll view that tells its owner of drags and clicks, and whose own part in each can be switched off.
class CommonScrollRect final : public ScrollView, public ClickHandler {
public:
    /// Each runs before the view's own handling.
    Callback<const PointerEvent&> BeginDragStartAction, DragStartAction, EndDragStartAction, PointerClickAction;
    bool IsCanBaseBeginDrag = true;
    bool IsCanBaseDrag = true;
    bool IsCanBaseEndDrag = true;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override { PointerClickAction(event); }
};

}  // namespace keepsake

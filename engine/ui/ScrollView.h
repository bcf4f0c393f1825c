#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/LayoutValue.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

/// What happens at the ends of the content: it springs back, stops dead, or has no ends.
KEEPSAKE_ENUM(ScrollMovement, Elastic, Clamped, Free);

/// Moves its content by drag, inertia and wheel, on real time. Its own node is the viewport, and clips. A drag across
/// its axis goes to a scroll view further up. A subclass that overrides a hook calls the base.
///
/// In a layout: `axis`, `movement`, `inertia`, `wheel`. The content is the first child, or the one marked `_content`.
/// Unless anchored otherwise it hangs from the top or left, and with no size across the axis it is as wide as the view.
class ScrollView : public Behaviour, public DragHandler, public WheelHandler {
public:
    /// With the normalized position, late in any frame in which the content moved or changed size, by whatever means.
    Signal<Vec2> Changed;
    Signal<> DragBegan, DragEnded;

    void Bind(Binder& layout) override;

    /// Made when there is none.
    Node& Content();
    void SetContent(Node& content);
    Node& Viewport() const { return GetNode(); }

    Axes Axis() const { return _axes; }
    void SetAxis(Axes axes) { _axes = axes; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    void SetTakesWheel(bool takes) { _takesWheel = takes; }
    /// Gets the wheel's notches in place of the view.
    void SetWheelHandler(Callback<float> handler) { _wheelHandler = std::move(handler); }

    /// How far the view is into the content: rightwards and downwards from its top left corner.
    Vec2 Offset();
    void SetOffset(Vec2 offset);
    /// The nearest offset that is not beyond the ends.
    Vec2 Clamped(Vec2 offset);
    /// X is 0 at the left, and Y is 1 at the top. A setter lays the content out first.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    /// Of the content, in units a second, Y up.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = _wheelDistance = Vec2(0); }
    bool IsDragging() const { return _dragging; }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void LateUpdate() override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Vec2 Travel();
    void MoveTo(Vec2 offset);
    void TrackDragVelocity(float seconds);
    void Glide(float seconds);
    void ReportChange();

    Ref<Node> _content;
    Callback<float> _wheelHandler;
    Axes _axes = Axes::Y;
    ScrollMovement _movement = ScrollMovement::Elastic;
    bool _inertia = true;
    bool _takesWheel = true;

    bool _dragging = false;
    Vec2 _velocity{0};
    /// Where the finger would have the view, were there no ends.
    Vec2 _dragOffset{0};
    Vec2 _draggedThisFrame{0};
    /// What the wheel has asked for and not yet got.
    Vec2 _wheelDistance{0};
    Vec2 _reportedOffset{0}, _reportedTravel{0};
};

}  // namespace keepsake

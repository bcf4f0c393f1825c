/*
 * Moves the content by drag, wheel and glide, measuring its place afresh from the two nodes'
 * rectangles and keeping no offset of its own. Pointer events move the content at once or leave a
 * distance to cover, and `LateUpdate` then either measures the finger's speed or glides on with
 * it. Offsets grow rightwards and downwards while velocity is in the content's own sense with Y
 * up, so `OffsetSign` stands between them. Nearly every limit comes from `Clamped`, which depends
 * on the sizes at that moment.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/render/Mask.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TapArea.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ScrollView);
KEEPSAKE_IMPLIED_BY(ScrollView, "axis");

namespace {

/// The share of its speed that a glide has left after a second.
constexpr float SpeedKept = 0.135f;
// In units a second; a slower glide stops, as the decay alone would never reach zero.
constexpr float RestSpeed = 5;
constexpr float RestDistance = 0.1f;
constexpr float SpringSeconds = 0.1f;
constexpr float RubberStiffness = 0.55f;
/// How quickly, per second, the velocity follows the finger and the view follows the wheel.
constexpr float FingerFollowRate = 20;
constexpr float WheelFollowRate = 18;
constexpr float UnitsPerNotch = 110;

/// Turns a move of the content into a change of the offset, and back.
constexpr Vec2 OffsetSign{-1, 1};

/// Follows the pull less and less, and never by more than the view's size.
float Rubber(float pull, float viewSize) {
    // An unsized view would divide by zero. In a view of 400, a pull of 100 gives (1 - 1 / 1.1375)
    // * 400, about 48.
    if (viewSize <= 0) return 0;
    return std::copysign((1 - 1 / (std::abs(pull) * RubberStiffness / viewSize + 1)) * viewSize, pull);
}

}  // namespace

void ScrollView::Bind(Binder& layout) {
    layout.OptionalField("_content", _content);
    layout.Value("axis", _axes);
    layout.Value("movement", _movement);
    layout.Value("inertia", _inertia);
    layout.Value("wheel", _takesWheel);
    // Run even when `_content` is given, since `Content` alone would return that node without
    // anchoring it.
    layout.Finally([this] { SetContent(Content()); });
}

void ScrollView::OnCreate() {
    TapArea::Ensure(GetNode());
    GetNode().GetOrAdd<Mask>();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

Node& ScrollView::Content() {
    if (!_content) {
        // Hidden children are templates.
        const auto children = GetNode().Children();
        const auto shown = std::ranges::find_if(children, &Node::ActiveSelf);
        SetContent(shown != children.end() ? *shown : GetNode().AddChild("Content"));
    }
    return *_content;
}

void ScrollView::SetContent(Node& content) {
    _content = content;
    Vec2 min = content.AnchorMin(), max = content.AnchorMax(), pivot = content.Pivot();
    for (const int axis : {0, 1}) {
        // Anchors at the centre count as not chosen; any others are kept, so calling this again
        // changes nothing.
        if (min[axis] != 0.5f || max[axis] != 0.5f) continue;
        if (HasAxis(_axes, axis)) {
            min[axis] = max[axis] = pivot[axis] = axis == 0 ? 0 : 1;
        } else if (content.SizeDelta()[axis] == 0) {
            min[axis] = 0;
            max[axis] = 1;
        }
    }
    content.SetAnchors(min, max);
    content.SetPivot(pivot);
}

// Content whose top is 30 above the view's gives a Y of 30, as does X when its left edge is 30
// further left.
Vec2 ScrollView::Offset() {
    const Rect view = GetNode().LocalRect(), content = Content().LocalRect();
    const Vec2 topLeft = Content().LocalPosition() + Vec2(content.x, content.Max().y);
    return (topLeft - Vec2(view.x, view.Max().y)) * OffsetSign;
}

void ScrollView::SetOffset(Vec2 offset) {
    // Shifts a running drag by the same amount, so that the next `OnDrag` goes on from here and
    // does not jump back. It must come before the move, which changes `Offset`.
    _dragOffset += offset - Offset();
    MoveTo(offset);
}

void ScrollView::MoveTo(Vec2 offset) {
    Vec2 move = (offset - Offset()) * OffsetSign;
    for (const int axis : {0, 1})
        if (!HasAxis(_axes, axis)) move[axis] = 0;
    Content().SetPosition(Content().Position() + move);
}

/// Negative where the content is smaller than the view.
Vec2 ScrollView::Travel() {
    return Content().Size() - GetNode().Size();
}

Vec2 ScrollView::Clamped(Vec2 offset) {
    if (_movement == ScrollMovement::Free) return offset;
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 travel = Travel(), pivot(Content().Pivot().x, 1 - Content().Pivot().y);
    // With a travel of -100 and a pivot in the middle, the offset is -50, which centres the
    // content; a pivot at the top gives 0.
    for (const int axis : {0, 1})
        offset[axis] = travel[axis] > 0 ? std::clamp(offset[axis], 0.0f, travel[axis]) : travel[axis] * pivot[axis];
    return offset;
}

Vec2 ScrollView::NormalizedPosition() {
    const Vec2 travel = Travel(), offset = Offset();
    // Without travel there is nothing to divide by, and the position reads as the start: left and
    // top.
    return {travel.x > 0 ? offset.x / travel.x : 0, travel.y > 0 ? 1 - offset.y / travel.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Travel comes from the content's size, so the layout has to be up to date before the position
    // is scaled by it.
    LayoutGroup::RebuildAll(Content());
    StopMovement();
    SetOffset(Clamped(Vec2(position.x, 1 - position.y) * Travel()));
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return HasAxis(_axes, std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _dragOffset = Offset();
    _draggedThisFrame = Vec2(0);
    DragBegan.EmitGuarded();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // `OnDisable` ends a drag without `DragEnded`; what is left of the gesture is ignored here.
    if (!_dragging) return;
    _dragOffset += (GetNode().ToLocal(event.position) - GetNode().ToLocal(event.position - event.delta)) * OffsetSign;
    // `_dragOffset` itself stays unclamped, so a finger that went past the end must come back as
    // far before the content follows it normally.
    Vec2 offset = Clamped(_dragOffset);
    if (_movement == ScrollMovement::Elastic)
        for (const int axis : {0, 1}) offset[axis] += Rubber(_dragOffset[axis] - offset[axis], GetNode().Size()[axis]);
    const Vec2 before = Content().Position();
    MoveTo(offset);
    // Adds what the content really moved, so that travel lost to the ends or the rubber gives no
    // speed.
    _draggedThisFrame += Content().Position() - before;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (std::exchange(_dragging, false)) DragEnded.EmitGuarded();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!_takesWheel) return;
    if (_wheelHandler) return _wheelHandler(event.wheel);
    _velocity = Vec2(0);
    // A view with both axes takes the wheel vertically.
    _wheelDistance[HasAxis(_axes, 1) ? 1 : 0] -= event.wheel * UnitsPerNotch;
    // Drops what lies beyond the ends: at offset 50, a notch of -110 leaves -50 to go.
    _wheelDistance = Clamped(Offset() + _wheelDistance) - Clamped(Offset());
}

void ScrollView::LateUpdate() {
    // A frame of no length is skipped, because the drag speed divides by it.
    if (const float seconds = Clock::RealDelta(); seconds > 0) _dragging ? TrackDragVelocity(seconds) : Glide(seconds);
    ReportChange();
}

void ScrollView::TrackDragVelocity(float seconds) {
    // A finger that rests feeds in zeros, so the speed fades before release.
    _velocity = Lerp(_velocity, std::exchange(_draggedThisFrame, Vec2(0)) / seconds, seconds * FingerFollowRate);
}

void ScrollView::Glide(float seconds) {
    const Vec2 start = Offset(), inside = Clamped(start);
    Vec2 offset = start, speed = _velocity * OffsetSign;
    for (const int axis : {0, 1}) {
        if (!HasAxis(_axes, axis)) continue;
        // Past an end the spring alone acts; friction and wheel wait until it is within
        // `RestDistance`, where it lands exactly.
        if (_movement == ScrollMovement::Elastic && std::abs(start[axis] - inside[axis]) > RestDistance) {
            offset[axis] = SmoothDamp(start[axis], inside[axis], speed[axis], SpringSeconds, seconds);
            if (std::abs(offset[axis] - inside[axis]) > RestDistance) continue;
            offset[axis] = inside[axis];
            speed[axis] = 0;
        }
        // The power makes the decay independent of frame rate: two half seconds slow it as much as
        // one whole.
        speed[axis] *= std::pow(SpeedKept, seconds);
        if (!_inertia || std::abs(speed[axis]) < RestSpeed) speed[axis] = 0;

        float& wheel = _wheelDistance[axis];
        // Of 110 units, a frame of 1/60 s takes 33. The last unit goes at once, or the remainder
        // would shrink without end.
        const float wheelStep = std::abs(wheel) < 1 ? wheel : wheel * Clamp01(seconds * WheelFollowRate);
        wheel -= wheelStep;
        offset[axis] += speed[axis] * seconds + wheelStep;
        if (const float limit = Clamped(offset)[axis]; _movement == ScrollMovement::Clamped && limit != offset[axis]) {
            offset[axis] = limit;
            speed[axis] = 0;
        }
    }
    _velocity = speed * OffsetSign;
    if (offset != start) MoveTo(offset);
}

void ScrollView::ReportChange() {
    // Compares each frame instead of relying on the setters, which also catches content that
    // others move or resize.
    if (Offset() == _reportedOffset && Travel() == _reportedTravel) return;
    _reportedOffset = Offset();
    _reportedTravel = Travel();
    Changed.EmitGuarded(NormalizedPosition());
}

}  // namespace keepsake

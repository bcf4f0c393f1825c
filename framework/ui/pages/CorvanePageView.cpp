/*
 * Shows a run of pages with a ring of items set one page width apart. MoveItem does the moving for
 * drags, swipes and settling: it shifts the items, WrapItems carries those that left the view to
 * the other end and has them rendered for their new page, and FindCenter notes the page in the
 * middle. A press stops the settling routine, and a release starts it again from wherever the
 * items stand.
 */
#include "framework/ui/pages/CorvanePageView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/ui/controls/CorvaneGraphicRect.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvanePageView);

namespace {

constexpr float SettleSecondsPerPage = 0.3f;
/// The moves of a finger that turns a page.
constexpr float SwipeMoves[] = {13, 49.8f, 93.1f, 67.1f, 93.1f, 86.6f, 101.7f, 108.2f, 49.8f, 30.3f};

float XOf(const Node& item) {
    return item.LocalPosition().x;
}

void SetX(Node& item, float x) {
    item.SetLocalPosition({x, item.LocalPosition().y});
}

}  // namespace

void CorvanePageView::Bind(Binder& layout) {
    layout.Field("_items", _items);
    layout.Value("totalPageNum", TotalPageNum);
    layout.Value("pivotX", _pivotX);
    layout.Value("disableDrag", _disableDrag);
    layout.Action("OnUpPage", &CorvanePageView::OnUpPage);
    layout.Action("OnDownPage", &CorvanePageView::OnDownPage);
}

void CorvanePageView::Start() {
    GetNode().GetOrAdd<CorvaneGraphicRect>();
    _rectWidth = GetNode().Size().x;
    onInitViewPage();
    for (size_t id = 0; id < _items.size(); ++id) SetX(*_items[id], _rectWidth * id);
}

// The shorter signed way round the ring: from 1 to 9 of 10 it is -2, not 8. A tie goes to the way
// around, so 0 to 5 gives -5.
int CorvanePageView::LoopDiff(int center, int target, int total) {
    const int direct = target - center, around = direct >= 0 ? direct - total : direct + total;
    return std::abs(direct) < std::abs(around) ? direct : around;
}

void CorvanePageView::MoveItem(float offset) {
    if (_items.empty() || _rectWidth <= 0) return;
    for (const Ref<Node>& item : _items) SetX(*item, XOf(*item) + offset);
    WrapItems(offset < 0);
    FindCenter();
}

void CorvanePageView::WrapItems(bool leftwards) {
    const int last = static_cast<int>(_items.size()) - 1;
    const int from = leftwards ? 0 : last, to = last - from, turn = leftwards ? 1 : -1;
    const auto hasLeft = [&](const Node& item) {
        const float trailingEdge = XOf(item) + (leftwards ? item.LocalRect().Max().x : item.LocalRect().x);
        return trailingEdge * turn < -_rectWidth * _pivotX;
    };
    // With a width of 300 and _pivotX at 0.5, an item reaching from -150 to 150 about its position
    // goes once its x is below -300. A long move can push out several, hence the loop.
    while (hasLeft(ItemAt(from))) {
        Node& item = ItemAt(from);
        item.SetLocalPosition(ItemAt(to).LocalPosition() + Vec2(_rectWidth * turn, 0));
        // Moved on before the render call, whose page counts from the new left one: with 3 items
        // going leftwards from left page 4 to 5, it is 5 + 2 = 7.
        LeftPageId = LoopPageId(LeftPageId + turn);
        LeftPageIndex = LoopPageIndex(LeftPageIndex + turn);
        onItemRender(LoopPageIndex(LeftPageIndex + to), item);
    }
}

void CorvanePageView::FindCenter() {
    for (int place = 0; place < static_cast<int>(_items.size()); ++place) {
        if (std::abs(XOf(ItemAt(place))) >= _rectWidth * _pivotX) continue;
        CenterPageId = LoopPageId(LeftPageId + place);
        const int page = LoopPageIndex(LeftPageIndex + place);
        if (std::exchange(_pageIndex, page) != page) onItemRender(page, ItemAt(place));
    }
}

void CorvanePageView::Swipe(float direction) {
    StopAutoMoving();
    for (const float move : SwipeMoves) MoveItem(move * direction);
    StartToCenter();
}

void CorvanePageView::StartToCenter() {
    if (!AutoMoving() && !_items.empty() && _rectWidth > 0) _settling = StartRoutine(Settle());
}

Routine CorvanePageView::Settle() {
    const int targetPage = _pageIndex;
    const float distance = -XOf(*_items.at(CenterPageId));
    const double seconds = std::abs(distance) / _rectWidth * SettleSecondsPerPage, end = Clock::Time() + seconds;
    for (float moved = 0; Clock::Time() < end;) {
        // This falls from 1 to 0, so the move slows down: halfway in time, 0.75 of the distance is
        // done. For a distance of 0 the loop is not entered, and nothing is divided by 0 seconds.
        const float remaining = (end - Clock::Time()) / seconds;
        const float reached = distance * Clamp01(1 - remaining * remaining);
        // A move of nothing would count as one to the right, and turn the ring round.
        if (reached != moved) MoveItem(reached - std::exchange(moved, reached));
        co_await NextFrame();
    }
    // The loop can end short of the full distance, and this closes the rest unless another page
    // has come to the middle.
    if (const float rest = -XOf(*_items.at(CenterPageId)); rest != 0 && _pageIndex == targetPage) MoveItem(rest);
}

void CorvanePageView::OnPointerDown(const PointerEvent&) {
    if (TakesPointer()) StopAutoMoving();
}

void CorvanePageView::OnPointerUp(const PointerEvent&) {
    if (TakesPointer()) StartToCenter();
}

bool CorvanePageView::WantsDrag(Vec2 direction) const {
    return TakesPointer() && std::abs(direction.x) > std::abs(direction.y);
}

void CorvanePageView::OnBeginDrag(const PointerEvent& event) {
    OnPointerDown(event);
    _dragStartX = event.position.x;
}

void CorvanePageView::OnDrag(const PointerEvent& event) {
    if (!TakesPointer()) return;
    const float dragged = event.position.x - _dragStartX;
    // Measured from the start of the drag and not by the last step, so the first page isn't pulled
    // to the right, nor the last one to the left.
    if ((_pageIndex == 0 && dragged >= 0) || (_pageIndex == TotalPageNum - 1 && dragged <= 0)) return;
    StopAutoMoving();
    MoveItem(event.delta.x);
}

}  // namespace keepsake

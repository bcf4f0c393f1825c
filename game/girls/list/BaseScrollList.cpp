/*
 * Reports a recycling list's changes as signals, measures its content, and moves it by jumps or
 * glides. The adapter on the view's node drives `ReportChanges`, which compares width and offset
 * with those last reported. `ScrollToItem` and `ScrollToItemLerp` call `Stop` first, so that an
 * earlier glide does not go on moving the view.
 */
#include "game/girls/list/BaseScrollList.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/girls/list/ScrollListAdapter.h"

namespace keepsake {

BaseScrollList::BaseScrollList(RecyclingList& view) : _view(view) {
    view.GetNode().GetOrAdd<ScrollListAdapter>().onUpdate.Add(this, &BaseScrollList::ReportChanges);
}

ScrollListAdapter& BaseScrollList::Pointer() const {
    return _view->GetNode().Get<ScrollListAdapter>();
}

void BaseScrollList::ReportChanges() {
    const float width = ContentWidth(), offset = _view->Scroll().Offset().x;
    // Both values are stored before either signal goes out, so a handler that scrolls causes a new
    // report next time.
    const bool isResized = std::exchange(_reportedWidth, width) != width;
    const bool hasMoved = std::exchange(_reportedOffset, offset) != offset;
    if (isResized) onRebuildContent.Emit();
    if (isResized || hasMoved) onRefresh.Emit();
}

int BaseScrollList::ItemCount() const {
    return _view->Count();
}

float BaseScrollList::ContentWidth() const {
    return _view->Scroll().Content().Size().x;
}

float BaseScrollList::ContentHeight() const {
    return _view->Scroll().Content().Size().y;
}

// With content 1000 wide, a viewport of 400 and an offset of 250, 350 remain. A negative offset
// counts as zero.
Vec2 BaseScrollList::GetDistanceToEnd() const {
    ScrollView& scroll = _view->Scroll();
    return glm::max(scroll.Content().Size() - scroll.Viewport().Size() - glm::max(scroll.Offset(), 0.0f), 0.0f);
}

Node* BaseScrollList::GetShownItemByItemIndex(int index) const {
    return _view->ShownItem(index);
}

std::optional<int> BaseScrollList::GetInPosMinItem() const {
    if (_view->ShownItems().empty()) return std::nullopt;
    const auto distance = [](const RecyclingList::Item& item) { return std::abs(item.node->WorldRect().Center().x); };
    return std::ranges::min(_view->ShownItems(), {}, distance).index;
}

// Must not call `Stop`, since the glide itself moves the view through here.
void BaseScrollList::ScrollToPosition(float x) {
    ScrollView& scroll = _view->Scroll();
    scroll.SetOffset(scroll.Clamped({x, 0}));
}

void BaseScrollList::ScrollToItem(int index) {
    Stop();
    _view->JumpTo(index, _view->Padding().left);
}

void BaseScrollList::ScrollToItemLerp(int index, float seconds, bool isIgnore, Callback<> onComplete) {
    Stop();
    const int target = std::clamp(index, 0, std::max(ItemCount() - 1, 0));
    const float from = _view->Scroll().Offset().x;
    // From offset 300, an entry 120 into the viewport with a padding of 20 gives 400 with
    // `isIgnore`, and 420 without.
    const float to = from + _view->CornerInViewport(target).x - (isIgnore ? _view->Padding().left : 0);
    _glide = Tweens::Value(from, to, seconds, {this, &BaseScrollList::ScrollToPosition});
    _glide.OnComplete(std::move(onComplete));
}

void BaseScrollList::Stop() {
    _glide.Kill();
    _view->ClearSnap();
    _view->Scroll().StopMovement();
}

void BaseScrollList::ShiftItems(int index, int change) {
    const int first = _view->ShownItems().empty() ? -1 : _view->ShownItems().front().index;
    // The first in view may be the very one that is removed, so the next one holds the place.
    const int holder = change < 0 ? first + 1 : first;
    // Measured before the count changes, while `holder` is still an old index. When entry 2 is
    // removed with 5 first in view, `holder` is 6, and that entry becomes 5.
    const float left = _view->CornerInViewport(std::max(holder, 0)).x;
    _view->SetCount(ItemCount() + change, false);
    _view->RefreshShown();
    if (index <= first) _view->JumpTo(holder + change, _view->Padding().left - left);
}

}  // namespace keepsake

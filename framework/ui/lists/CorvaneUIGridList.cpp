/*
 * Scrolls a grid of many entries with a small pool of nodes, giving those that leave the view to
 * the entries that come into it. Init readies the nodes and the scroll view, and InitList or
 * Refresh sizes the content for the whole list and fills the pool. After that OnValueChange turns
 * a scroll into a new window of entries, starting at _startIndex, and refills the items outside
 * it. Until InitData has found its nodes _itemParent is null, which turns the later calls away.
 */
#include "framework/ui/lists/CorvaneUIGridList.h"

#include "engine/core/Math.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/lists/ListGeometry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneUIVertical);
KEEPSAKE_SCRIPT(CorvaneUIHorizontal);

namespace {

constexpr int SpareLines = 2;

}  // namespace

void CorvaneUIGridList::Init(int width, int height, int columns, int rows) {
    _itemSize = {width, height};
    _columnCount = columns;
    _rowCount = rows;
    (_columnCount < _rowCount ? _rowCount : _columnCount) += SpareLines;
    InitData();
}

void CorvaneUIGridList::InitData() {
    _itemParent = nullptr;
    // Tested after the spare lines are added, so Init with 0 and 0 gives 2 columns and 0 rows and
    // ends here.
    if (_columnCount < 1 || _rowCount < 1) return Log::Error("Row and column counts must not be zero!");
    Node* const content = GetNode().FindChild("Viewport/Content");
    _itemObj = GetNode().FindChild("Viewport/item");
    if (!content || !_itemObj) throw LayoutError(GetNode().FullPath() + " needs Viewport/Content and Viewport/item");

    _itemParent = content;
    content->Parent()->SetPivot(GetNode().Pivot());  // The scroll view measures from its own pivot.
    HangFromTopLeft(*content);
    HangFromTopLeft(*_itemObj);
    _itemObj->SetActive(false);

    ScrollView& scroll = GetNode().GetOrAdd<ScrollView>();
    scroll.SetAxis(_axis == 0 ? Axes::X : Axes::Y);
    scroll.SetContent(*content);
    scroll.Changed.Add(this, &CorvaneUIGridList::OnValueChange);
}

void CorvaneUIGridList::InitList(int count, UpdateListItemEvent updateItem) {
    if (!_itemParent) return;
    GetNode().Get<ScrollView>().StopMovement();
    _itemParent->SetPosition(Vec2(0));
    Refresh(std::max(count, 0), std::move(updateItem));
}

void CorvaneUIGridList::Refresh(int count, UpdateListItemEvent updateItem) {
    if (!_itemParent) return;
    _updateItem = std::move(updateItem);
    _listCount = count;
    // Must come before WindowStart, which reads the content's new size to tell whether the list is
    // at its end.
    ResizeContent();
    _items.clear();
    if (count < 0) return Log::Error("Invalid list index range!");

    _startIndex = WindowStart();
    const int shown = std::min(count, PoolSize());
    for (int position = 0; position < shown; ++position) {
        Node& item = GetItem(position);
        _items.push_back({item, _startIndex + position});
        SetItem(item, _startIndex + position);
    }
    ShowListCount(shown);
}

Vec2 CorvaneUIGridList::GetPos(int index) const {
    return EntryOffset(index, std::max(PerLine(), 1), _axis, _itemSize + _gap);
}

int CorvaneUIGridList::GetStartIndex(float contentPosition) const {
    // Turns the coordinate into a distance that grows towards later entries on both axes. With a
    // step of 100 and 3 entries a line, 250 gives line CeilToInt(2.5) - 1 = 2, thus entry 6, whose
    // line is still partly in view.
    const float scrolled = contentPosition * -Onwards[_axis], step = _itemSize[_axis] + _gap[_axis];
    if (!_itemParent || scrolled <= _itemSize[_axis] || step <= 0) return 0;
    if (scrolled >= _itemParent->Size()[_axis] - GetNode().Size()[_axis]) return std::max(_listCount - PoolSize(), 0);
    return PerLine() * (CeilToInt(scrolled / step) - 1);
}

// Holds the start back so that the window doesn't run past the list: 20 entries in a pool of 18
// start at 2 at the latest.
int CorvaneUIGridList::WindowStart() const {
    return std::min(GetStartIndex(_itemParent->Position()[_axis]), std::max(_listCount - PoolSize(), 0));
}

void CorvaneUIGridList::ResizeContent() {
    Vec2 counts(PerLine());
    counts[_axis] = LineCount(_listCount, PerLine());
    // There is one gap fewer than lines, and the max keeps an empty list from a negative size.
    _itemParent->SetSize(glm::max(counts * (_itemSize + _gap) - _gap, 0.0f));
}

Node& CorvaneUIGridList::GetItem(int position) {
    const bool exists = position < _itemParent->ChildCount();
    Node& item = exists ? _itemParent->Child(position) : Layouts::Clone(*_itemObj, *_itemParent);
    HangFromTopLeft(item);
    item.SetScale(1);
    return item;
}

void CorvaneUIGridList::SetItem(Node& item, int index) const {
    item.SetPosition(GetPos(index));
    item.SetName(std::to_string(index));
    _updateItem(item, index);
}

void CorvaneUIGridList::ShowListCount(int count) {
    for (int i = 0; i < _itemParent->ChildCount(); ++i) _itemParent->Child(i).SetActive(i < count);
}

void CorvaneUIGridList::OnValueChange() {
    if (!_itemParent || _listCount <= PoolSize()) return;
    const int start = WindowStart(), end = start + PoolSize();
    const int oldStart = std::exchange(_startIndex, start);
    if (start == oldStart) return;

    // The window keeps its length, so as many entries came in, all in one run, as went out.
    int entering = start < oldStart ? start : std::max(start, oldStart + PoolSize());
    // With a pool of 18, going from 3 to 6 turns items 3, 4 and 5 into 21, 22 and 23. SetItem runs
    // the owner's callback, which may move the window itself; the loop then stops, since its start
    // is out of date.
    for (size_t i = 0; i < _items.size() && _startIndex == start; ++i) {
        Item& item = _items[i];
        if (item.index >= start && item.index < end) continue;
        item.index = entering++;
        SetItem(*item.node, item.index);
    }
}

}  // namespace keepsake

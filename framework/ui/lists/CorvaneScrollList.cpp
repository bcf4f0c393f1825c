/*
 * Shows a long list through a small pool of nodes that are moved and refilled as the content
 * scrolls. ReBuild works out the geometry and the pool's size, SetChildCount grows the pool and
 * resizes the content, and UpdateRectItem gives each entry in the window a node. Scrolling comes
 * in through OnValueChanged, and jumps go through ScrollTo and then a forced pass. The pool,
 * _scrollLineIndex and _startPos are shared by all these steps, so geometry must be set before
 * items are made.
 */
#include "framework/ui/lists/CorvaneScrollList.h"

#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/lists/ListGeometry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneScrollList);
KEEPSAKE_SCRIPT(UICell);

namespace {

/// Squared distance below which two sizes of the view are the same.
constexpr float SameSize = 1e-10f;

}  // namespace

void CorvaneScrollList::Bind(Binder& layout) {
    layout.OptionalField("_item", _item);
    layout.Value("arrangement", _arrangement);
    layout.Value("maxPerLine", &CorvaneScrollList::SetMaxPerLine);
    // The cast picks the one-argument overload. Until a layout has set _totalCount, the bound
    // number is only stored.
    layout.Value("childCount", static_cast<void (CorvaneScrollList::*)(int)>(&CorvaneScrollList::SetChildCount));
    layout.Value("columuSpace", _space.x);
    layout.Value("rowSpace", _space.y);
    layout.Value("horizontalAlign", _horizontalAlign);
    layout.Value("verticalAlign", _verticalAlign);
    layout.Value("marginLeft", _marginBefore.x);
    layout.Value("marginTop", _marginBefore.y);
    layout.Value("marginRight", _marginAfter.x);
    layout.Value("marginBottom", _marginAfter.y);
    layout.Value("addContentY", _addContentY);
    layout.Value("autoLayout", _isAutoLayout);
    layout.Value("forceRender", _forceRender);
    layout.Value("horizontalCenter", _horizontalCenter);
    layout.Value("sort", _isSort);
}

void CorvaneScrollList::OnCreate() {
    _content = ScrollRect().Content();
    HangFromTopLeft(*_content);
}

void CorvaneScrollList::Start() {
    // The view is measured before SetItem, because both the fitting and the pool's size depend on
    // it.
    _viewPort = GetNode().Size();
    SetItem(_item.Get());
    onInitCorvaneScrollList();
}

ScrollView& CorvaneScrollList::ScrollRect() const {
    return GetNode().GetOrAdd<ScrollView>();
}

// Layout.

void CorvaneScrollList::SetItem(Node* itemTemplate) {
    if (!itemTemplate) return;
    _item = itemTemplate;
    // The size is read before the template is hung anew and written back afterwards, so that the
    // change of anchoring cannot alter it. FitItem then changes only _itemSize, which CreateItem
    // gives to the items.
    _itemSize = _item->Size();
    HangFromTopLeft(*_item);
    _item->SetSize(_itemSize);
    _item->SetPosition(Vec2(0));
    FitItem();
    ReBuild();
}

void CorvaneScrollList::FitItem() {
    const int across = Across();
    const float room = _viewPort[across] - _marginBefore[across] - _marginAfter[across];
    const float fit = (room - _space[across] * (_maxPerLine - 1)) / _maxPerLine;
    if (fit <= 0) return;  // The view has not been measured yet.

    // With 320 of room, 3 per line and a space of 10, fit is (320 - 20) / 3 = 100. Items of 120 by
    // 60 shrink to 100 by 50 in a vertical list, and items 80 wide keep their size while the space
    // grows to (320 - 240) / 2 = 40. A single item per line is only capped across, and its length
    // stays.
    if (_maxPerLine == 1)
        _itemSize[across] = std::min(_itemSize[across], fit);
    else if (_isAutoLayout && _itemSize[across] > fit)
        _itemSize *= fit / _itemSize[across];
    else if (_isAutoLayout)
        _space[across] = (room - _itemSize[across] * _maxPerLine) / (_maxPerLine - 1);
}

void CorvaneScrollList::SetMaxPerLine(int count) {
    _maxPerLine = std::max(count, 1);
    ReBuild();
}

void CorvaneScrollList::SetViewPort(Vec2 size) {
    // A change too small to matter is dropped, since a rebuild would send the list back to its
    // start.
    if (glm::dot(size - _viewPort, size - _viewPort) < SameSize) return;
    _viewPort = size;
    ReBuild();
}

void CorvaneScrollList::ReSize(Vec2 itemSize) {
    _space.x = 0;
    // A width of 0 counts as not measured, and the former view size stays.
    if (GetNode().Size().x != 0) _viewPort = GetNode().Size();
    if (!_item) return;
    if (itemSize != Vec2(0)) _item->SetSize(itemSize);
    SetItem(_item.Get());
}

void CorvaneScrollList::ReBuild() {
    const int along = Along();
    // A step of 0 or less would break the divisions by it below and in GetCurLineIndex.
    if (!_content || !_item || _itemSize[along] <= 0 || Step()[along] <= 0) return;
    ResetChildren();
    // A line shows while its start lies in a stretch as long as the view plus one item. With a
    // view of 500, items of 90 and a space of 10, that is 590 / 100, so 5 and one more make 6
    // lines.
    _totalCount = FloorToInt((_viewPort[along] + _itemSize[along]) / Step()[along]) + 1;
    // This has to come after _totalCount, which the inset reads, and before SetChildCount, which
    // places new items from it.
    _startPos = FirstItemInset() * Onwards;

    ScrollView& scroll = ScrollRect();
    scroll.SetAxis(along == 0 ? Axes::X : Axes::Y);
    SetChildCount(_childCount);
    BackTop();
    // Clearing first keeps repeated rebuilds from adding the handler twice.
    scroll.Changed.Clear();
    scroll.Changed.Add(this, &CorvaneScrollList::OnValueChanged);
}

Vec2 CorvaneScrollList::FirstItemInset() const {
    const int across = Across();
    const bool vertical = _arrangement == Arrangement::Vertical;
    const bool middle =
        vertical ? _horizontalAlign == HorizontalAlign::Middle : _verticalAlign == VerticalAlign::Middle;
    const bool atEnd = vertical ? _horizontalAlign == HorizontalAlign::Right : _verticalAlign == VerticalAlign::Bottom;
    // This is what a full line leaves free across the view. With a view of 400 and a line of 300,
    // the middle starts at 50 and the end at 100 less the margin after it.
    const float spare = _viewPort[across] - LengthOf(_maxPerLine, across);

    Vec2 inset = _marginBefore;
    if (middle) inset[across] = spare / 2;
    if (atEnd) inset[across] = spare - _marginAfter[across];
    if (!vertical && middle && _horizontalCenter && _childCount < _totalCount - 1)
        inset.x = (_viewPort.x - LengthOf(_childCount, 0)) / 2;
    return inset;
}

void CorvaneScrollList::ResetChildren() {
    // The nodes stay under the content, hidden, and CreateItem takes them up again before it
    // clones.
    _items.clear();
    if (!_content) return;
    for (int i = 0; i < _content->ChildCount(); ++i) _content->Child(i).SetActive(false);
}

// The count.

void CorvaneScrollList::SetChildCount(int count) {
    _childCount = std::max(count, 0);
    if (_totalCount <= 0) return;
    // Six lines of 3 could use 18 nodes, but a count of 10 needs only 10. The pool does not shrink
    // for a smaller count, and the refresh below hides what is left over.
    const int wanted = std::min(_totalCount * _maxPerLine, _childCount);
    for (int index = static_cast<int>(_items.size()); index < wanted; ++index) CreateItem(index);
    ResizeContent();
    RefreshViewItem();
    // The flag is cleared before the callback runs, so a callback that sets the count does not set
    // it off again.
    if (std::exchange(_isFirstInit, false)) onFirstInitCorvaneScrollList();
}

void CorvaneScrollList::AddChild(int index) {
    if (index >= 0) SetChildCount(_childCount + 1);
}

void CorvaneScrollList::RemoveChild(int index) {
    if (index >= 0 && index < _childCount) SetChildCount(_childCount - 1);
}

void CorvaneScrollList::ResizeContent() {
    const int along = Along();
    Vec2 size = _viewPort;
    size[along] = _marginBefore[along] + LengthOf(LineCount(_childCount, _maxPerLine), along) + _marginAfter[along];
    _content->SetSize(size + Vec2(0, _addContentY));
    // After the list has become shorter, the old scroll position may lie past the new end and is
    // pulled back.
    if (Travel() > 0 && Scrolled() > Travel()) ScrollTo(Travel());
}

Node* CorvaneScrollList::CreateItem(int index) {
    if (!_content) return nullptr;
    // Sorting mixes the pool with what earlier layouts left behind, so a spare child is not known by its place.
    const auto children = _content->Children();
    const auto spare = std::ranges::find_if(children, [this](const Node& child) {
        return std::ranges::none_of(_items, [&](const PoolItem& item) { return item.node == &child; });
    });
    if (spare == children.end() && !_item) return nullptr;
    Node& node = spare != children.end() ? *spare : Layouts::Clone(*_item, *_content);
    // A spare child may come from a layout with other sizes, so the anchoring, scale and size are
    // set for it as for a clone.
    HangFromTopLeft(node);
    node.SetScale(1);
    node.SetSize(_itemSize);
    Assign(_items.emplace_back(PoolItem{node, index}), index);
    return &node;
}

void CorvaneScrollList::Assign(PoolItem& item, int index) const {
    item.index = index;
    item.node->SetName(std::to_string(index));
    item.node->SetPosition(_startPos + EntryOffset(index, _maxPerLine, Along(), Step()));
}

// Recycling.

int CorvaneScrollList::GetCurLineIndex() const {
    const int along = Along();
    const float past = Scrolled() - _marginBefore[along] + _space[along];
    return past > 0 && Step()[along] > 0 ? FloorToInt(past / Step()[along]) : 0;
}

void CorvaneScrollList::OnValueChanged() {
    if (const int line = GetCurLineIndex(); line != _scrollLineIndex) UpdateRectItem(line, false);
}

void CorvaneScrollList::UpdateRectItem(int line, bool forceRender) {
    if (line < 0) return;
    const bool backwards = line < std::exchange(_scrollLineIndex, line);
    const int start = line * _maxPerLine, end = std::min((line + _totalCount) * _maxPerLine, _childCount);
    const auto isFree = [&](const PoolItem& item) { return item.index < start || item.index >= end; };
    for (const PoolItem& item : _items)
        if (isFree(item)) item.node->SetActive(false);

    // A callback may change the count or scroll, which runs a pass of its own; this one then stops.
    for (int index = start; index < std::min(end, _childCount) && line == _scrollLineIndex; ++index) {
        auto item = std::ranges::find(_items, index, &PoolItem::index);
        const bool entered = item == _items.end();
        if (entered) item = std::ranges::find_if(_items, isFree);
        if (item == _items.end()) return;
        if (entered) Assign(*item, index);

        const bool returned = !item->node->ActiveSelf();
        item->node->SetActive(true);
        // Going backwards, a node takes its entry's place from the front. Otherwise it goes last,
        // which keeps entries that come in at the end in rising order.
        if (entered || forceRender || (returned && _forceRender))
            Render(*item, backwards ? index - start : _content->ChildCount() - 1);
    }
}

// The item is passed by value because a callback may rebuild the list and empty _items. The node
// is tested again for the same reason, as onItemRender may have removed it.
void CorvaneScrollList::Render(PoolItem item, int siblingIndex) {
    if (_isSort) item.node->SetSiblingIndex(siblingIndex);
    onItemRender(item.index, *item.node);
    if (item.node) OnCellForRowAtIndex(*item.node, item.index);
}

void CorvaneScrollList::OnCellForRowAtIndex(Node& child, int idx) {
    if (!onCellForRowAtIndexPath) return;
    const int hashCode = HashCodeOf(child);
    const auto cached = _listCells.find(hashCode);
    // A code may come again for another node once the first is gone, so the cell must still be the item's.
    if (cached != _listCells.end() && (!cached->second || &cached->second->GetNode() != &child))
        _listCells.erase(cached);
    // An entry that passed the check above is kept, and one just erased is looked up afresh, so
    // the key exists for the call to at.
    AddCell(hashCode, child.Find<UICell>());
    onCellForRowAtIndexPath(idx, child, _listCells.at(hashCode).Get());
}

int CorvaneScrollList::HashCodeOf(const Node& item) {
    // The hash is cut down to an int, so two nodes can share a code, which is why
    // OnCellForRowAtIndex compares the owner too.
    return static_cast<int>(std::hash<const Node*>()(&item));
}

void CorvaneScrollList::AddCell(int hashCode, UICell* cell) {
    _listCells.try_emplace(hashCode, cell);
}

// Jumps.

Vec2 CorvaneScrollList::GetCutContentPosition() const {
    return _content ? _content->Position() : Vec2(0);
}

void CorvaneScrollList::SetCutContentPosition(Vec2 position) {
    if (!_content) return;
    ScrollRect().SetOffset(position * -Onwards);  // So that a drag under way goes on from here.
    _content->SetPosition(position);
}

float CorvaneScrollList::Scrolled() const {
    // The factor turns the content's position into a distance that grows as the list moves on, and
    // ScrollTo applies it the other way.
    return (GetCutContentPosition() * -Onwards)[Along()];
}

void CorvaneScrollList::ScrollTo(float distance) {
    Vec2 offset(0);
    offset[Along()] = distance;
    // Movement left over from a flick would otherwise carry the content away from the new place.
    ScrollRect().StopMovement();
    SetCutContentPosition(offset * -Onwards);
}

void CorvaneScrollList::BackTop() {
    ScrollTo(0);
    // The pass is forced, since OnValueChanged does nothing when the first line stays the same.
    UpdateRectItem(0, true);
}

void CorvaneScrollList::BackBottom() {
    ScrollTo(Travel());
    UpdateRectItem(LineCount(_childCount, _maxPerLine) + 1 - _totalCount, true);
}

void CorvaneScrollList::JumpToViewItem(int index, bool /*animate*/) {
    const int lines = LineCount(_childCount, _maxPerLine), line = index / _maxPerLine;
    const float share = lines > 0 ? static_cast<float>(line) / lines : 0;
    if (_arrangement == Arrangement::Vertical)
        ScrollRect().SetVerticalPosition(1 - share);
    else
        ScrollRect().SetHorizontalPosition(share);
}

void CorvaneScrollList::JumpToViewItem(int index, double align) {
    const int along = Along(), line = index / _maxPerLine;
    const float step = Step()[along];
    const float wanted = _marginBefore[along] + step * line + Clamp01(align) * (step - _viewPort[along]);
    // Travel is negative for content shorter than the view, and std::clamp needs its upper bound
    // to be no less than the lower.
    ScrollTo(std::clamp(wanted, 0.0f, std::max(Travel(), 0.0f)));
    RefreshViewItem();
}

// The drag, which the scroll view carries out.

bool CorvaneScrollList::WantsDrag(Vec2 direction) const {
    return ScrollRect().WantsDrag(direction);
}

void CorvaneScrollList::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    _beginPos = event.position;
}

void CorvaneScrollList::OnDrag(const PointerEvent& event) {
    // The comparison is with the point where the drag began, not with the last event, and an equal
    // height leaves the direction as it was.
    if (_arrangement != Arrangement::Vertical || event.position.y == _beginPos.y) return;
    _moveType = event.position.y > _beginPos.y ? SMoveType::Up : SMoveType::Down;
}

}  // namespace keepsake

/*
 * Shows a long list with only as many nodes as are in view. The node's first children become
 * hidden templates, and their clones are handed from items that leave the view to items that enter
 * it. Arrange does the work, on scrolling and in each late update: it adopts a changed shape, asks
 * the factory for missing items, measures their lines and repeats if lengths changed. The factory
 * answers through NewItem, and _request links the two while it runs. Snapping moves the same
 * scroll offset towards a chosen line.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/ScrollView.h"

namespace keepsake {

KEEPSAKE_SCRIPT(RecyclingList);

namespace {

/// A line that only touches the view's edge is not in view.
constexpr float EdgeTolerance = 0.5f;
/// Measured lines may bring more into view; what is left after these passes waits for the next frame.
constexpr int MaxPasses = 4;
constexpr float SnapBelowSpeed = 300;
constexpr float PageFlickSpeed = 400;
// Within this distance the snap lands exactly on its target and ends.
constexpr float SnapDistance = 0.5f;

}  // namespace

void RecyclingList::Bind(Binder& layout) {
    layout.Value("columns", _wantedColumns);
    layout.Value("spacing", _spacing);
    layout.Value("padding", _padding);
    layout.Value("pages", _pages);
    layout.Value("snap", _snaps);
    layout.Finally([this] { TakeTemplates(); });
}

void RecyclingList::TakeTemplates() {
    // Collected before the content node is added below, which would otherwise count as a template.
    for (Node& child : GetNode().Children()) _templates.emplace_back(child);
    if (_templates.empty()) throw LayoutError("a RecyclingList needs a template as its child");

    ScrollView& scroll = GetNode().GetOrAdd<ScrollView>();
    for (const Ref<Node>& original : _templates) original->SetActive(false);
    scroll.SetContent(GetNode().AddChild("Content"));
    scroll.Changed.Add(this, &RecyclingList::Arrange);
    scroll.DragBegan.Add(this, &RecyclingList::OnDragBegan);
    scroll.DragEnded.Add(this, &RecyclingList::OnDragEnded);
    if (_pages || _snaps) scroll.SetWheelHandler({this, &RecyclingList::OnWheel});
}

void RecyclingList::Init(int count, Factory factory) {
    // Every shown item goes back, since the new factory has to fill each one afresh.
    for (const Item& item : std::exchange(_shown, {})) Recycle(item.node);
    _factory = std::move(factory);
    SetCount(count);
}

void RecyclingList::SetCount(int count, bool resetPosition) {
    // Any negative count means endless. The movement is set only on entering or leaving that
    // state, so a change between two finite counts leaves it alone.
    if (count < 0 || _count == Endless)
        Scroll().SetMovement(count < 0 ? ScrollMovement::Free : ScrollMovement::Elastic);
    _count = std::max(count, Endless);
    // LineCount depends on the columns, so the shape has to be settled first.
    Reshape();
    _lines.SetCount(LineCount());
    ResizeContent();
    if (resetPosition) return JumpTo(0);
    Scroll().SetOffset(Scroll().Clamped(Scroll().Offset()));
    Arrange();
}

void RecyclingList::RefreshShown() {
    // A call from inside the factory is ignored, as a request is already open.
    if (_request) return;
    for (Item& item : _shown) {
        item.node = Ask(item.index, item.node);
        Place(item);
    }
    Arrange();
}

Node& RecyclingList::NewItem(std::string_view templateName) {
    if (!_request || _request->taken) throw std::logic_error("NewItem is for the list's factory, once for an index.");
    const Node& original = Template(templateName);
    // The node the item already has comes first, so refreshing fills it in place. It is still
    // marked in use, so the search for a free copy would not find it.
    auto copy = std::ranges::find_if(_copies, [&](const Copy& one) {
        return one.original == &original && one.node && one.node == _request->previous;
    });
    if (copy == _copies.end())
        copy = std::ranges::find_if(
            _copies, [&](const Copy& one) { return one.original == &original && one.node && !one.inUse; });
    if (copy == _copies.end()) {
        Node& node = Layouts::Clone(original, Scroll().Content());
        // Anchored to the top left of the content, from which Place measures.
        node.SetAnchor({0, 1});
        node.SetSize(SizeFor(original));
        // The given size is remembered apart from the node's own, so Reshape can tell a new given
        // size from one the item took by itself.
        copy = _copies.insert(copy, {node, &original, SizeFor(original)});
    }
    copy->inUse = true;
    _request->taken = copy->node;
    _request->taken->SetActive(true);
    return *_request->taken;
}

Node& RecyclingList::Template(std::string_view name) const {
    for (const Ref<Node>& original : _templates)
        if (name.empty() || original->Name() == name) return *original;
    throw std::out_of_range(GetNode().FullPath() + " has no template " + std::string(name));
}

Node* RecyclingList::ShownItem(int index) const {
    const auto found = std::ranges::find(_shown, index, &Item::index);
    return found == _shown.end() ? nullptr : found->node.Get();
}

Vec2 RecyclingList::CornerInViewport(int index) const {
    const Node* node = ShownItem(index);
    // Content distances run down, while the result has Y up, hence the flipped sign. An item
    // without a node is taken to have the usual size.
    return (CornerInContent(index, node ? node->Size() : _shape.item) - Scroll().Offset()) * Vec2(1, -1);
}

void RecyclingList::JumpTo(int index, float further) {
    Reshape();
    ClearSnap();
    Scroll().StopMovement();
    // Lets a snapping list settle on a line after the jump.
    _unsettled = true;
    // Twice, since showing lines measures them, which moves the ends.
    for (int pass = 0; pass < 2; ++pass) {
        // SetPosition adds the start padding again, so the offset becomes the line's start itself:
        // with padding of 20, a line at 300 gives an offset of 300 and lies 20 inside the view.
        // The first line thus shows its padding.
        SetPosition(_lines.Start(_lines.Clamp(LineOf(index))) - StartPadding() + further);
        Arrange();
    }
}

int RecyclingList::NearestIndex() const {
    // Half the spacing is added so that a gap is split evenly between its two lines. The result is
    // the first index of the line nearest the middle of the view.
    return _lines.At(Position() + (_shape.view[Axis()] + _spacing[Axis()]) / 2) * _shape.columns;
}

void RecyclingList::SnapTo(int index) {
    Scroll().StopMovement();
    // A snap that is under way keeps its speed, so a new target bends the movement and does not
    // restart it.
    if (!_snapLine) _snapSpeed = 0;
    _snapLine = _lines.Clamp(LineOf(index));
}

ScrollView& RecyclingList::Scroll() const {
    return GetNode().Get<ScrollView>();
}

void RecyclingList::LateUpdate() {
    if (!_factory) return;
    Arrange();
    if (_count != 0 && !Scroll().IsDragging()) StepSnap();
    if (const int nearest = NearestIndex(); std::exchange(_reportedNearest, nearest) != nearest)
        NearestChanged.EmitGuarded(nearest);
}

// Geometry. Distances run right and down, like the scroll view's offset.

int RecyclingList::Axis() const {
    return Scroll().Axis() == Axes::X ? 0 : 1;
}

float RecyclingList::StartPadding() const {
    return Axis() == 0 ? _padding.left : _padding.top;
}

float RecyclingList::Position() const {
    return Scroll().Offset()[Axis()] - StartPadding();
}

void RecyclingList::SetPosition(float position) {
    Scroll().SetOffset(Scroll().Clamped(Vec2(position + StartPadding())));
}

int RecyclingList::LineOf(int index) const {
    // Rounds down below zero too, as an endless list needs: with 3 columns, index -1 has remainder
    // 2 and lies in line -1, where plain division would give 0. A count of 0 likewise comes to 0
    // lines in LineCount.
    return (index - Modulo(index, _shape.columns)) / _shape.columns;
}

int RecyclingList::LineCount() const {
    return _count == Endless ? Endless : LineOf(_count - 1) + 1;
}

Vec2 RecyclingList::SizeFor(const Node& original) const {
    return _pages ? GetNode().Size() : original.Size();
}

Vec2 RecyclingList::CornerInContent(int index, Vec2 size) const {
    const int along = Axis(), across = 1 - along;
    const Vec2 centre = (_shape.view + Vec2(_padding.left - _padding.right, _padding.top - _padding.bottom)) / 2.0f;
    // Columns are counted from the middle one: 3 columns give -1, 0 and 1, and 2 give -0.5 and
    // 0.5. With a view of 320, items of 100 and spacing of 10, the three corners are at 0, 110 and
    // 220.
    const float column = Modulo(index, _shape.columns) - (_shape.columns - 1) / 2.0f;
    Vec2 corner;
    corner[along] = StartPadding() + _lines.Start(LineOf(index));
    corner[across] = centre[across] + column * (_shape.item + _spacing)[across] - size[across] / 2;
    return corner;
}

// Keeping the items in step with the view.

void RecyclingList::Arrange() {
    // Changes made by the factory must not start another round while an item is being asked for.
    if (!_factory || _request) return;
    Reshape();
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const std::optional<int> firstBefore = _shown.empty() ? std::nullopt : std::optional(_shown.front().index);
        ShowRange();
        if (_shown.empty()) return;
        // If the old first item lies beyond all those now shown, the view has jumped back and
        // there is nothing to hold in place; the new first item is then the reference, so no
        // growth moves the view.
        const bool kept = firstBefore && *firstBefore <= _shown.back().index;
        if (!MeasureLines(LineOf(kept ? *firstBefore : _shown.front().index))) return;
        ResizeContent();
        for (const Item& item : _shown) Place(item);
    }
}

void RecyclingList::Reshape() {
    Shape shape{GetNode().Size(), ItemSize(), _padding, _wantedColumns};
    const int along = Axis(), across = 1 - along;
    if (shape.columns <= 0) {
        const Vec2 room = shape.view - Vec2(_padding.left + _padding.right, _padding.top + _padding.bottom) + _spacing;
        // A gap is needed only between columns, so the room includes one spacing more.
        shape.columns = std::max(1, FloorToInt(room[across] / std::max((shape.item + _spacing)[across], 1.0f)));
    }
    // An unchanged shape leaves the measured lengths alone; Reset below forgets them.
    if (shape == _shape) return;

    // The view keeps to the line it was at, so that a page stays a page when the window is resized.
    const int line = _lines.At(Position() + EdgeTolerance), index = line * _shape.columns;
    const float intoLine = Position() - _lines.Start(line);
    _shape = shape;
    _lines.Reset(LineCount(), shape.item[along], _spacing[along]);
    // The content gets its new size before the position is set, since that is clamped.
    ResizeContent();
    SetPosition(_lines.Start(LineOf(index)) + intoLine);

    for (Copy& copy : _copies) {
        const Vec2 size = SizeFor(*copy.original);
        if (copy.node && std::exchange(copy.givenSize, size) != size) copy.node->SetSize(size);
    }
    for (const Item& item : _shown) Place(item);
}

void RecyclingList::ResizeContent() {
    Vec2 size = _shape.view;
    const Vec2 padding(_padding.left + _padding.right, _padding.top + _padding.bottom);
    if (_count != Endless) size[Axis()] = _lines.Total() + padding[Axis()];
    Scroll().Content().SetSize(size);
}

void RecyclingList::ShowRange() {
    const float start = Position(), length = _shape.view[Axis()];
    const int first = _lines.At(start + _spacing[Axis()] + EdgeTolerance) * _shape.columns;
    int end = (_lines.At(start + length - EdgeTolerance) + 1) * _shape.columns;
    // The last line may be only partly filled.
    if (_count != Endless) end = std::min(end, _count);
    if (length <= 0) end = first;

    // Those that left go first, so that their nodes serve those that come.
    std::erase_if(_shown, [&](const Item& item) {
        const bool left = item.index < first || item.index >= end;
        if (left) Recycle(item.node);
        return left;
    });
    for (int index = first; index < end; ++index) {
        // The items that remain are consecutive, so each index has a fixed place. With first 4 and
        // items 6 and 7 shown, 4 goes in at 0 and 5 at 1, and 6 is then found at 2.
        const size_t place = index - first;
        if (place < _shown.size() && _shown[place].index == index) continue;
        const Item item{index, Ask(index, nullptr)};
        Place(item);
        // An item for which the factory took no node is entered too, so that it is not asked for
        // again every frame.
        _shown.insert(_shown.begin() + place, item);
    }
}

/// True when a length changed. What grows before `firstKeptLine` moves the view, so that the player sees no jump.
bool RecyclingList::MeasureLines(int firstKeptLine) {
    bool changed = false;
    for (auto item = _shown.begin(); item != _shown.end();) {
        const int line = LineOf(item->index);
        std::optional<float> length;
        // The longest item sets the length of its line; a line without any nodes keeps the length
        // it had.
        for (; item != _shown.end() && LineOf(item->index) == line; ++item)
            if (item->node) length = std::max(length.value_or(0), item->node->Size()[Axis()]);
        const float growth = length ? _lines.Measure(line, *length) : 0;
        changed |= growth != 0;
        if (growth != 0 && line < firstKeptLine) Scroll().SetOffset(Scroll().Offset() + growth);
    }
    return changed;
}

Ref<Node> RecyclingList::Ask(int index, Ref<Node> previous) {
    _request = Request{previous};
    Guarded([&] { _factory(index); });
    // The request is closed even if the factory threw, and a node it had taken by then is kept.
    Ref<Node> taken = std::exchange(_request, std::nullopt)->taken;
    if (previous != taken) Recycle(previous);
    return taken;
}

void RecyclingList::Place(const Item& item) const {
    if (!item.node) return;
    const Vec2 size = item.node->Size(), corner = CornerInContent(item.index, size);
    // Turns the top left corner with Y down into a pivot position with Y up: a corner at 100, a
    // height of 40 and a pivot of 0.5 give -140 + 20 = -120.
    item.node->SetPosition(Vec2(corner.x, -corner.y - size.y) + size * item.node->Pivot());
}

void RecyclingList::Recycle(const Ref<Node>& node) {
    if (!node) return;
    // The node must be one of the copies, as the result of the search is used unchecked. It stays
    // in the list, hidden, for NewItem to hand out again.
    std::ranges::find(_copies, node, &Copy::node)->inUse = false;
    node->SetActive(false);
}

// Snapping.

float RecyclingList::SnapPosition(int line) const {
    // Centres the line: one of length 100 starting at 300 in a view of 200 gives 250. Clamping
    // keeps the target within reach at the ends of the list.
    const float centred = _lines.Start(line) + (_lines.Length(line) - _shape.view[Axis()]) / 2;
    return Scroll().Clamped(Vec2(centred + StartPadding()))[Axis()] - StartPadding();
}

void RecyclingList::StepSnap() {
    // A snap starts by itself only after a drag or jump, once the view has slowed down.
    if (_snaps && _unsettled && !_snapLine && glm::length(Scroll().Velocity()) < SnapBelowSpeed) SnapTo(NearestIndex());
    if (!_snapLine) return;

    // Worked out anew each frame, since lines measured on the way may shift it.
    const float target = SnapPosition(*_snapLine);
    const float position = SmoothDamp(Position(), target, _snapSpeed, _snapSeconds, Clock::RealDelta());
    const bool arrived = std::abs(position - target) < SnapDistance;
    Scroll().StopMovement();
    Scroll().SetOffset(Vec2((arrived ? target : position) + StartPadding()));
    Arrange();
    if (!arrived) return;
    _unsettled = false;
    // The snap line is cleared before listeners are called, so one of them may start the next
    // snap.
    SnapFinished.EmitGuarded(*std::exchange(_snapLine, std::nullopt) * _shape.columns);
}

void RecyclingList::OnDragBegan() {
    ClearSnap();
    _unsettled = true;
}

/// A flick turns one page and no more, unless the owner has chosen already.
void RecyclingList::OnDragEnded() {
    if (!_pages || !_snaps || _snapLine) return;
    // The content moves against the offset: going left, or up with Y up, leads forwards.
    const float forwards = Axis() == 0 ? -Scroll().Velocity().x : Scroll().Velocity().y;
    if (std::abs(forwards) < PageFlickSpeed) return SnapTo(NearestIndex());
    // The line at the view's start is already the earlier of the two in view. Between pages 2 and
    // 3, a flick forwards goes to 3 and one backwards to 2.
    SnapTo((_lines.At(Position()) + (forwards > 0 ? 1 : 0)) * _shape.columns);
}

void RecyclingList::OnWheel(float notches) {
    // A touch pad sends fractions of a notch.
    _wheelNotches += notches;
    if (std::abs(_wheelNotches) < 1) return;
    // Whatever has gathered counts as one step and is then dropped: three events of 0.4 turn one
    // line, and the 0.2 beyond a notch is lost. Positive notches lead back.
    const int direction = std::exchange(_wheelNotches, 0) > 0 ? -1 : 1;
    SnapTo(NearestIndex() + direction * _shape.columns);
}

}  // namespace keepsake

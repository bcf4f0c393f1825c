/*
 * Keeps the children of a node in a line or a grid. In the layout phase Refresh measures the
 * children, settling inner groups before reading their size, and places them only if something
 * differs from the previous pass. LineGroup and Grid supply two steps: Prepare, which may resize a
 * child before it is measured, and Arrange, which works out corners from the sizes. Corners run
 * right and down from the block's top left, and Place turns them into positions with Y up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/ui/LayoutItem.h"

namespace keepsake {

KEEPSAKE_SCRIPT(Row);
KEEPSAKE_SCRIPT(Column);
KEEPSAKE_SCRIPT(Grid);

namespace {

bool IsStretched(const Node& node, int axis) {
    return node.AnchorMin()[axis] != node.AnchorMax()[axis];
}

}  // namespace

void LayoutGroup::Bind(Binder& layout) {
    layout.Value("padding", _padding);
    layout.Value("spacing", _spacing);
    layout.Value("align", &LayoutGroup::SetAlign);
    layout.Value("fit", _fit);
}

void LayoutGroup::OnEnable() {
    _dirty = true;
    Stage::Current().On(Phase::Layout).Add(this, &LayoutGroup::Refresh);
}

void LayoutGroup::OnDisable() {
    if (Stage::Exists()) Stage::Current().On(Phase::Layout).Remove(this, &LayoutGroup::Refresh);
}

void LayoutGroup::RebuildNow() {
    _dirty = true;
    Refresh();
}

void LayoutGroup::RebuildAll(Node& node) {
    // Children come first, since a group reads the sizes that the items and groups below it have
    // settled.
    for (Node& child : node.Children()) RebuildAll(child);
    if (LayoutItem* item = node.Find<LayoutItem>()) item->FitNow();
    if (LayoutGroup* group = node.Find<LayoutGroup>(); group && group->Enabled()) group->RebuildNow();
}

void LayoutGroup::Refresh() {
    Measure();
    if (_dirty) Place();
    // Cleared after Place, so that a mark left by the node's own resizing under _fit does not lead
    // to another placement.
    _dirty = false;
}

void LayoutGroup::Measure() {
    size_t count = 0;
    for (Node& child : GetNode().Children()) {
        if (!child.ActiveSelf() || child.IsDestroying()) continue;
        LayoutItem* item = child.Find<LayoutItem>();
        if (item && item->IgnoresLayout()) continue;
        if (item) item->FitNow();
        Prepare(child);
        if (LayoutGroup* inner = child.Find<LayoutGroup>(); inner && inner->Enabled()) inner->Refresh();

        if (count == _cells.size()) _cells.push_back({});
        Cell& cell = _cells[count++];
        Change(cell.node, &child);
        Change(cell.size, child.Size());
    }
    // Catches a list that became shorter; an added cell starts with a null node, so Change has
    // marked that case already.
    _dirty |= count != _cells.size();
    _cells.resize(count);
}

void LayoutGroup::Place() {
    Node& node = GetNode();
    const Vec2 padding(_padding.left + _padding.right, _padding.top + _padding.bottom);
    const Vec2 block = Arrange(_cells, node.Size() - padding);
    if (HasAxis(_fit, 0)) node.SetWidth(block.x + padding.x);
    if (HasAxis(_fit, 1)) node.SetHeight(block.y + padding.y);

    // Read only now, since fitting may have changed the node's size.
    const Rect rect = node.LocalRect();
    // The alignment shares out the free room: with a width of 200, padding of 10 on both sides, a
    // block of 100 and an alignment of 0.5, the block starts at 10 + 80 * 0.5 = 50.
    const Vec2 blockCorner = Vec2(_padding.left, _padding.top) + (rect.Size() - padding - block) * AlignFromTopLeft();
    for (const Cell& cell : _cells) {
        const Vec2 corner = blockCorner + cell.corner;
        const Vec2 bottomLeft(rect.x + corner.x, rect.Max().y - corner.y - cell.size.y);
        Vec2 position = bottomLeft + cell.size * cell.node->Pivot();
        for (const int axis : {0, 1})
            if (IsStretched(*cell.node, axis)) position[axis] = cell.node->LocalPosition()[axis];
        cell.node->SetLocalPosition(position);
    }
}

void LineGroup::Prepare(Node& child) {
    if (child.Size()[_axis] != 0 || !child.Find<Label>() || child.Find<LayoutItem>()) return;
    LayoutItem& item = child.Add<LayoutItem>();
    item.SetFitContent(_axis == 0 ? Axes::X : Axes::Y);
    // Measure looked for an item before this one was added, so the first fit has to happen here;
    // later passes find the item and fit through it.
    item.FitNow();
}

Vec2 LineGroup::Arrange(std::vector<Cell>& cells, Vec2) const {
    const int across = 1 - _axis;
    Vec2 block(0);
    for (Cell& cell : cells) {
        if (&cell != &cells.front()) block[_axis] += Spacing()[_axis];
        cell.corner[_axis] = block[_axis];
        block[_axis] += cell.size[_axis];
        // A stretched child's size follows from the node, so counting it would keep a fitted node
        // from shrinking.
        if (!IsStretched(*cell.node, across)) block[across] = std::max(block[across], cell.size[across]);
    }
    for (Cell& cell : cells) cell.corner[across] = (block[across] - cell.size[across]) * AlignFromTopLeft()[across];
    return block;
}

void Grid::Bind(Binder& layout) {
    LayoutGroup::Bind(layout);
    layout.Value("cell", _cellSize);
    layout.Value("columns", _columns);
}

void Grid::Prepare(Node& child) {
    if (_cellSize != Vec2(0)) child.SetSize(_cellSize);
}

Vec2 Grid::Arrange(std::vector<Cell>& cells, Vec2 room) const {
    // Without cells the clamp below would get an upper bound of 0 under its lower bound of 1.
    if (cells.empty()) return Vec2(0);
    Vec2 largest(0);
    for (const Cell& cell : cells) largest = glm::max(largest, cell.size);
    const Vec2 stride = largest + Spacing();
    const int count = static_cast<int>(cells.size());
    // The last column needs no gap after it, hence the added spacing: a room of 320 with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3 columns, not 2.
    const int fitting = FloorToInt((room.x + Spacing().x) / std::max(stride.x, 1.0f));
    const int columns = std::clamp(_columns > 0 ? _columns : fitting, 1, count);

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Only the last row can lack cells: 7 cells in 3 columns leave 2 missing there, and an
        // alignment of 0.5 moves its one cell by 1 column.
        const int missing = std::max(0, (row + 1) * columns - count);
        const Vec2 place(i % columns + missing * AlignFromTopLeft().x, row);
        cells[i].corner = stride * place + (largest - cells[i].size) / 2.0f;
    }
    return stride * Vec2(columns, (count + columns - 1) / columns) - Spacing();
}

}  // namespace keepsake

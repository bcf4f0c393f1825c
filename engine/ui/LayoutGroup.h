#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/LayoutValue.h"

namespace keepsake {

/// Places its node's shown children. It does so in the layout phase of a frame in which they or their sizes changed, so
/// a child may be animated in between. A child that is stretched along an axis stays as it is along it.
///
/// In a layout: `padding`, `spacing`, `align`, and `fit`, the axes along which the node takes the size of its content.
class LayoutGroup : public Behaviour {
public:
    void Bind(Binder& layout) override;

    const Insets& Padding() const { return _padding; }
    void SetPadding(Insets padding) { Change(_padding, padding); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    void SetAlign(Alignment align) { Change(_align, align.fraction); }
    void SetFit(Axes axes) { Change(_fit, axes); }

    /// For code that needs the positions at once. Works on a hidden node too.
    void RebuildNow();
    /// Every enabled group at or below `node`, the innermost first.
    static void RebuildAll(Node& node);

protected:
    /// A child, and where its top left corner goes: right and down from that of the block.
    struct Cell {
        Node* node;
        Vec2 size;
        Vec2 corner{0};
    };

    /// May resize a child before it is measured.
    virtual void Prepare(Node& /*child*/) {}
    /// Sets the corners, and returns the size of the block. `room` is the node's size without the padding.
    virtual Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const = 0;

    /// From the top left, so Y is down.
    Vec2 AlignFromTopLeft() const { return {_align.x, 1 - _align.y}; }

    template <class T>
    void Change(T& field, const T& value) {
        _dirty |= std::exchange(field, value) != value;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { _dirty = true; }

private:
    void Refresh();
    void Measure();
    void Place();

    std::vector<Cell> _cells;
    Insets _padding;
    Vec2 _spacing{0};
    Vec2 _align{0.5f};
    Axes _fit = Axes::None;
    bool _dirty = true;
};

/// Children one after another. A label with no size along the line takes that of its text.
class LineGroup : public LayoutGroup {
protected:
    explicit LineGroup(int axis) : _axis(axis) {}

    void Prepare(Node& child) override;
    Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const override;

private:
    int _axis;
};

/// From left to right.
class Row final : public LineGroup {
public:
    Row() : LineGroup(0) {}
};

/// From top to bottom.
class Column final : public LineGroup {
public:
    Column() : LineGroup(1) {}
};

/// Rows of equal cells; a short last row is aligned like the block.
///
/// In a layout, also: `cell`, the size given to each child (by default they keep theirs, and the largest counts), and
/// `columns` (by default as many as fit).
class Grid final : public LayoutGroup {
public:
    void Bind(Binder& layout) override;

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    void SetColumns(int columns) { Change(_columns, columns); }

protected:
    void Prepare(Node& child) override;
    Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const override;

private:
    Vec2 _cellSize{0};
    int _columns = 0;
};

}  // namespace keepsake

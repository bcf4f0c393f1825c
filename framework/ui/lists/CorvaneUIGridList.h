#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/LayoutValue.h"
#include "engine/scene/Node.h"

namespace keepsake {

/// A grid of any number of entries, shown with a fixed pool of items: the visible lines and two spare ones. It is what
/// `CorvaneUIVertical` and `CorvaneUIHorizontal` have in common. Call `Init`, perhaps `SetOffset`, and then `InitList`
/// or `Refresh`. An item is named after the index of the entry it shows.
///
///     <CorvaneUIVertical size="300 400">
///       <Node name="Viewport" stretch="both"> <Node name="Content"/> <Image name="item" size="100"/> </Node>
///     </CorvaneUIVertical>
class CorvaneUIGridList : public Behaviour {
public:
    /// Fills an item for the entry of that index.
    using UpdateListItemEvent = Callback<Node&, int>;

    /// The size of an item, and how many are in view. The spare lines go to the larger count, and to the columns when
    /// both are equal. An empty pool is logged, and the list then ignores every call.
    void Init(int width, int height, int columns, int rows);
    /// The gaps between columns and between rows.
    void SetOffset(int x, int y) { _gap = {x, y}; }

    /// Shows the entries from the start.
    void InitList(int count, UpdateListItemEvent updateItem);
    /// Shows them from where the list is scrolled to.
    void Refresh(int count, UpdateListItemEvent updateItem);

    /// Of the entry's top left corner, from that of the content.
    Vec2 GetPos(int index) const;
    /// The first entry that has an item while the content is at this coordinate along the axis.
    int GetStartIndex(float contentPosition) const;

protected:
    explicit CorvaneUIGridList(Axes axis) : _axis(axis == Axes::X ? 0 : 1) {}

private:
    struct Item {
        Ref<Node> node;
        int index;
    };

    void InitData();
    int PerLine() const { return _axis == 0 ? _rowCount : _columnCount; }
    int PoolSize() const { return _columnCount * _rowCount; }
    int WindowStart() const;
    void ResizeContent();
    Node& GetItem(int position);
    void SetItem(Node& item, int index) const;
    void ShowListCount(int count);
    void OnValueChange();

    const int _axis;
    Vec2 _itemSize{0}, _gap{0};
    int _columnCount = 0, _rowCount = 0;
    Ref<Node> _itemParent, _itemObj;
    UpdateListItemEvent _updateItem;
    std::vector<Item> _items;
    int _listCount = 0;
    int _startIndex = 0;
};

/// Scrolls up and down, and fills row by row.
class CorvaneUIVertical final : public CorvaneUIGridList {
public:
    CorvaneUIVertical() : CorvaneUIGridList(Axes::Y) {}
};

/// Scrolls sideways, and fills column by column.
class CorvaneUIHorizontal final : public CorvaneUIGridList {
public:
    CorvaneUIHorizontal() : CorvaneUIGridList(Axes::X) {}
};

}  // namespace keepsake

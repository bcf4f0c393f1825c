#pragma once

#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/ui/lists/UICell.h"

namespace keepsake {

class ScrollView;

KEEPSAKE_ENUM(ListArrangement, Horizontal, Vertical);
KEEPSAKE_ENUM(ListHorizontalAlign, Left, Middle, Right);
KEEPSAKE_ENUM(ListVerticalAlign, Top, Middle, Bottom);

/// A list or grid of any length in the node's `ScrollView`, shown with items for only the lines in view and one more.
/// It fits the items across the view, and lays itself out before its first frame. The owner sets the callbacks and
/// then the count. An item is named after the index of the entry it shows.
///
/// In a layout: `arrangement`, `maxPerLine`, `childCount`, `rowSpace`, `columuSpace`, `horizontalAlign`,
/// `verticalAlign`, `marginTop`, `marginBottom`, `marginLeft`, `marginRight`, `addContentY`, `autoLayout`,
/// `forceRender`, `horizontalCenter`, `sort`; and `_item`, the hidden template.
class CorvaneScrollList final : public Behaviour, public DragHandler {
public:
    using Arrangement = ListArrangement;
    using HorizontalAlign = ListHorizontalAlign;
    using VerticalAlign = ListVerticalAlign;
    enum class SMoveType { None, Up, Down };

    /// At the end of the first frame's set-up.
    Callback<> onInitCorvaneScrollList;
    /// Once, when the content is first given its size.
    Callback<> onFirstInitCorvaneScrollList;
    /// Both fill an item for the entry of that index, in this order. The cell is null when the item has none.
    Callback<int, Node&> onItemRender;
    Callback<int, Node&, UICell*> onCellForRowAtIndexPath;

    void Bind(Binder& layout) override;

    int ChildCount() const { return _childCount; }
    /// Fills every item in view again. Before the first layout the count is only kept.
    void SetChildCount(int count);
    /// Every item in view is filled again whatever `forceRender` says.
    void SetChildCount(int count, bool /*forceRender*/) { SetChildCount(count); }
    /// These two only change the count: the owner's data decides what each entry shows.
    void AddChild(int index);
    void RemoveChild(int index);
    void RefreshViewItem() { UpdateRectItem(GetCurLineIndex(), true); }

    // Each of these lays the list out afresh and returns to its start.
    void ReBuild();
    void SetItem(Node* itemTemplate);
    Node* Child() const { return Item(); }
    void SetChild(Node* itemTemplate) { SetItem(itemTemplate); }
    void SetMaxPerLine(int count);
    void SetViewPort(Vec2 size);
    /// Measures the view again, and gives the template this size unless it is zero.
    void ReSize(Vec2 itemSize);

    // These wait for the next `ReBuild`. The numbers are those of the members, from 0.
    void SetArrangement(Arrangement arrangement) { _arrangement = arrangement; }
    void SetArrangement(int arrangement) { SetArrangement(static_cast<Arrangement>(arrangement)); }
    void SetHorizontal(HorizontalAlign align) { _horizontalAlign = align; }
    void SetHorizontal(int align) { SetHorizontal(static_cast<HorizontalAlign>(align)); }
    void SetVerticle(VerticalAlign align) { _verticalAlign = align; }
    void SetVerticle(int align) { SetVerticle(static_cast<VerticalAlign>(align)); }
    /// Unlike `SetItem`, neither fits nor lays out.
    void SetItemTemplate(Node* itemTemplate) { _item = itemTemplate; }
    /// Centres a horizontal list that is aligned to the middle and too short to fill the view.
    bool HorizontalCenter() const { return _horizontalCenter; }
    void SetHorizontalCenter(bool center) { _horizontalCenter = center; }
    /// Whether the next template is shrunk, or spread out, to fill a line.
    bool IsAutoLayout() const { return _isAutoLayout; }
    void SetIsAutoLayout(bool automatic) { _isAutoLayout = automatic; }
    /// Fills an item again when it comes back into view with the entry it had.
    bool ForceRender() const { return _forceRender; }
    void SetForceRender(bool force) { _forceRender = force; }
    /// Keeps the items' drawing order that of their entries.
    bool IsSort() const { return _isSort; }
    void SetIsSort(bool sort) { _isSort = sort; }

    void BackTop();
    void BackBottom();
    /// Scrolls as far through the content as the entry is through the list. It never animates.
    void JumpToViewItem(int index, bool animate);
    /// Puts the entry's line at the view's start (0), its end (1) or in between.
    void JumpToViewItem(int index, double align);
    /// The first line in view.
    int GetCurLineIndex() const;
    Vec2 GetCutContentPosition() const;
    void SetCutContentPosition(Vec2 position);

    ScrollView& ScrollRect() const;
    Node* Item() const { return _item.Get(); }
    Vec2 ItemSize() const { return _itemSize; }
    Vec2 ViewPort() const { return _viewPort; }
    Vec2 ContentSize() const { return _content ? _content->Size() : Vec2(0); }
    int MaxPerLine() const { return _maxPerLine; }
    /// Until the content is first given its size. Set again, the first-size callback runs again.
    bool IsFirstInit() const { return _isFirstInit; }
    void SetIsFirstInit(bool first) { _isFirstInit = first; }
    // The list only notes these two, for its owner.
    bool IsDragging() const { return _isDragging; }
    void SetIsDragging(bool dragging) { _isDragging = dragging; }
    /// Which way the finger last went on a vertical list.
    SMoveType MoveType() const { return _moveType; }
    void SetMoveType(SMoveType moveType) { _moveType = moveType; }

    /// The cells that the items carry, by the hash code of the item.
    const std::map<int, Ref<UICell>>& ListCells() const { return _listCells; }
    static int HashCodeOf(const Node& item);
    /// Keeps the cell that was there first.
    void AddCell(int hashCode, UICell* cell);

    /// Hides every child of the content and forgets the pool.
    void ResetChildren();
    /// Takes into the pool the content's next spare child, or else a copy of the template, for that entry. Null with
    /// neither.
    Node* CreateItem(int index);
    /// Shows the entries of `curLineIndex` and the lines after it that the pool covers. Each item that comes to
    /// another entry is filled; with `forceRender`, every one.
    void UpdateRectItem(int curLineIndex, bool forceRender);
    /// Hands the item, with its cell, to `onCellForRowAtIndexPath`.
    void OnCellForRowAtIndex(Node& child, int idx);

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }

protected:
    void OnCreate() override;
    void Start() override;
    void OnDisable() override { _isDragging = false; }

private:
    struct PoolItem {
        Ref<Node> node;
        int index;
    };

    int Along() const { return _arrangement == Arrangement::Horizontal ? 0 : 1; }
    int Across() const { return 1 - Along(); }
    Vec2 Step() const { return _itemSize + _space; }
    float LengthOf(int items, int axis) const { return Step()[axis] * items - _space[axis]; }
    float Scrolled() const;
    float Travel() const { return ContentSize()[Along()] - _viewPort[Along()]; }
    void ScrollTo(float distance);

    void FitItem();
    Vec2 FirstItemInset() const;
    void ResizeContent();
    void Assign(PoolItem& item, int index) const;

    void OnValueChanged();
    void Render(PoolItem item, int siblingIndex);

    Arrangement _arrangement = Arrangement::Vertical;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Left;
    VerticalAlign _verticalAlign = VerticalAlign::Top;
    /// Between columns, and between rows.
    Vec2 _space{0};
    /// Left and top; right and bottom.
    Vec2 _marginBefore{0}, _marginAfter{0};
    int _addContentY = 0;
    int _maxPerLine = 1;
    int _childCount = 0;
    bool _isAutoLayout = true, _forceRender = false, _horizontalCenter = false, _isSort = false;

    Ref<Node> _item, _content;
    Vec2 _viewPort{0}, _itemSize{0}, _startPos{0};
    std::vector<PoolItem> _items;
    std::map<int, Ref<UICell>> _listCells;
    /// How many lines the pool covers; 0 until the first layout.
    int _totalCount = 0;
    int _scrollLineIndex = 0;
    bool _isFirstInit = true;

    bool _isDragging = false;
    SMoveType _moveType = SMoveType::None;
    Vec2 _beginPos{0};
};

}  // namespace keepsake

#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

/// Shows any number of pages, each as wide as the node, with a small ring of items: one that leaves on one side comes
/// back on the other as a new page. A drag stops at the first and the last page; the scripted swipes go round.
///
/// An "id" is a place in the list of items, and an "index" is a page.
///
/// In a layout: `totalPageNum`, `pivotX`, `disableDrag` (dragging works while it is true); and `_items`, the ring.
class CorvanePageView final : public Behaviour, public PressHandler, public DragHandler {
public:
    /// Before the first frame: the owner's turn to set the number of pages and fill the items with the first ones.
    Callback<> onInitViewPage;
    /// Fills an item with a page, when it has gone round and again when it reaches the centre.
    Callback<int, Node&> onItemRender;
    int TotalPageNum = 0;
    /// The item at the centre, and the leftmost item with its page.
    int CenterPageId = 0, LeftPageId = 0, LeftPageIndex = 0;

    void Bind(Binder& layout) override;

    const std::vector<Ref<Node>>& Items() const { return _items; }
    /// The page at the centre. Setting it moves nothing.
    int PageIndex() const { return _pageIndex; }
    void SetPageIndex(int index) { _pageIndex = index; }
    /// Whether the centre item is gliding into place.
    bool AutoMoving() const { return _settling.IsRunning(); }
    void StopAutoMoving() const { _settling.Stop(); }

    /// Moves the ring to the right by that much.
    void MoveItem(float offset);
    void StartToCenter();
    /// Swipes to the next page, and to the one before. They suit pages from about 460 to 1380 wide.
    void OnUpPage() { Swipe(-1); }
    void OnDownPage() { Swipe(1); }

    int LoopPageId(int id) const { return LoopIndex(id, static_cast<int>(_items.size())); }
    int LoopPageIndex(int index) const { return LoopIndex(index, TotalPageNum); }
    static int LoopIndex(int index, int total) { return total == 0 ? index : Modulo(index, total); }
    /// The shorter way round a ring, with its sign.
    static int LoopDiff(int center, int target, int total);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { OnPointerUp(event); }

protected:
    void Start() override;

private:
    bool TakesPointer() const { return _disableDrag && TotalPageNum > 1; }
    /// Counted from the leftmost.
    Node& ItemAt(int place) const { return *_items.at(LoopPageId(LeftPageId + place)); }
    void WrapItems(bool leftwards);
    void FindCenter();
    void Swipe(float direction);
    Routine Settle();

    std::vector<Ref<Node>> _items;
    /// In page widths from the centre: how near an item must be to count as the centre.
    float _pivotX = 0.5f;
    bool _disableDrag = true;
    float _rectWidth = 0;
    int _pageIndex = 0;
    float _dragStartX = 0;
    RoutineHandle _settling;
};

}  // namespace keepsake

#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"

namespace keepsake {

class Node;
class RecyclingList;
class ScrollListAdapter;

/// The half of a `HorizontalScrollList` that does not depend on its data: what is in view, and how to get elsewhere.
/// Distances are from the content's left edge. Padding and gap are those of the `RecyclingList`, which keeps the nodes.
class BaseScrollList : public Object {
public:
    // Both come late in a frame, once however much has changed in it.
    /// Entries have come or gone, or an item has changed its width.
    Signal<> onRebuildContent;
    /// After that, and whenever the row has moved.
    Signal<> onRefresh;

    explicit BaseScrollList(RecyclingList& view);

    /// For its drags, presses and clicks.
    ScrollListAdapter& Pointer() const;

    int ItemCount() const;
    float ContentWidth() const;
    float ContentHeight() const;
    /// How much further it can be scrolled.
    Vec2 GetDistanceToEnd() const;

    bool CheckItemShowing(int index) const { return GetShownItemByItemIndex(index) != nullptr; }
    /// Null when it is not in view.
    Node* GetShownItemByItemIndex(int index) const;
    /// The index of the shown item whose middle is nearest to that of the screen; none while nothing is shown.
    std::optional<int> GetInPosMinItem() const;

    // All three stop at the ends.

    void ScrollToPosition(float x);
    /// Brings the item to the left edge.
    void ScrollToItem(int index);
    /// Glides there instead, or with `isIgnore` to where the first item lies at the start.
    void ScrollToItemLerp(int index, float seconds, bool isIgnore = false, Callback<> onComplete = {});
    /// Ends inertia, and a glide without its completion.
    void Stop();

protected:
    RecyclingList& View() const { return *_view; }
    /// For a change of the entries at `index`, by one more or one fewer. What is in view behind it does not move.
    void ShiftItems(int index, int change);

private:
    void ReportChanges();

    Ref<RecyclingList> _view;
    Tween _glide;
    float _reportedWidth = 0, _reportedOffset = 0;
};

}  // namespace keepsake

#pragma once

#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class LevelGiftItem;
class LevelGiftItemPool;
class ScrollView;

/// The reward track's list. The table may hold any number of levels, so rows exist only for those in view and for
/// `_bufferSize` more above and below; the others wait in a pool. It sits beside the `ScrollView` it drives.
///
/// In a layout: `_itemTemplate`, a hidden row; and `itemHeight`, `itemSpacing` and `bufferSize`.
class LevelGiftScrollManager final : public Behaviour {
public:
    /// Above the first row and below the last.
    static constexpr float Margin = 50;
    /// Of the rows, from the middle of the list.
    static constexpr float RowX = 56;

    void Bind(Binder& layout) override;

    /// Once; later calls do nothing.
    void Initialize();
    /// The levels to show, in row order.
    void SetData(std::vector<int> levels);
    /// Brings the level's row to the top, as far as the ends allow. It always moves at once.
    void ScrollToLevel(int level, bool animated = false);
    /// Kept above the rows.
    void SetExpIndicator(Node& marker);

    float ItemHeight() const { return _itemHeight; }
    float ItemSpacing() const { return _itemSpacing; }
    float ContentHeight() const { return _contentHeight; }
    int FirstVisibleIndex() const { return _firstVisibleIndex; }
    int LastVisibleIndex() const { return _lastVisibleIndex; }
    /// Null when it is not shown.
    LevelGiftItem* VisibleItem(int index) const;
    LevelGiftItemPool& Pool() const { return *_itemPool; }

private:
    void UpdateVisibleItems();
    void ShowItem(int index);
    void KeepIndicatorOnTop();
    float Pitch() const { return _itemHeight + _itemSpacing; }
    int Count() const { return static_cast<int>(_levelDataList.size()); }

    Ref<ScrollView> _scrollRect;
    Ref<Node> _content, _viewport;
    Ref<LevelGiftItem> _itemTemplate;
    float _itemHeight = 100;
    float _itemSpacing = 5;
    int _bufferSize = 2;
    Ref<Node> _expIndicator;
    Ref<LevelGiftItemPool> _itemPool;
    std::vector<int> _levelDataList;
    std::map<int, Ref<LevelGiftItem>> _visibleItems;
    int _firstVisibleIndex = -1, _lastVisibleIndex = -1;
    float _contentHeight = 0;
    bool _isInitialized = false;
};

}  // namespace keepsake

#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class LevelGiftItem;

/// The rows of the reward track that are not in view wait here, hidden, to be shown again as other levels. It never
/// holds more than `_maxPoolSize` rows, however far the list is scrolled.
class LevelGiftItemPool final : public Behaviour {
public:
    static constexpr int DefaultInitialPoolSize = 10;
    static constexpr int DefaultMaxPoolSize = 50;

    /// Makes the first rows, copies of the template, under the parent.
    void Initialize(LevelGiftItem& itemTemplate, Node& poolParent);
    /// Makes rows until there are `count` more, or as many as the pool may hold.
    void Warmup(int count);

    /// An idle row, a new one, or failing both one taken back from use; shown under the parent.
    LevelGiftItem& GetItem(Node& parent);
    void ReturnItem(LevelGiftItem& item);
    void ReturnAllActiveItems();
    /// Destroys every row.
    void Clear();

    int Count() const { return static_cast<int>(_allItems.size()); }
    int ActiveCount() const { return static_cast<int>(_activeItems.size()); }

private:
    void OnDestroy() override { Clear(); }

    LevelGiftItem& MakeItem(Node& parent);
    LevelGiftItem& CreateItem();
    void Hand(LevelGiftItem& item, Node& parent);

    Ref<LevelGiftItem> _itemTemplate;
    Ref<Node> _poolParent;
    int _initialPoolSize = DefaultInitialPoolSize;
    int _maxPoolSize = DefaultMaxPoolSize;
    /// Oldest first.
    std::deque<Ref<LevelGiftItem>> _availableItems;
    std::vector<Ref<LevelGiftItem>> _allItems;
    /// Each once.
    std::vector<Ref<LevelGiftItem>> _activeItems;
};

}  // namespace keepsake

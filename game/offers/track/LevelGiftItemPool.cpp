/*
 * Keeps a limited set of rows and lends them out in place of creating one per level. A row made by
 * CreateItem is listed in _allItems for good and moves between _availableItems and _activeItems as
 * GetItem and ReturnItem are called. Initialize must come first, since new rows are cloned from
 * its template.
 */
#include "game/offers/track/LevelGiftItemPool.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "game/offers/track/LevelGiftItem.h"

namespace keepsake {

KEEPSAKE_SCRIPT(LevelGiftItemPool);

void LevelGiftItemPool::Initialize(LevelGiftItem& itemTemplate, Node& poolParent) {
    _itemTemplate = itemTemplate;
    _poolParent = poolParent;
    for (int i = 0; i < _initialPoolSize; ++i) CreateItem();
}

void LevelGiftItemPool::Warmup(int count) {
    // Counts on top of the rows already made: with 10 present, asking for 15 gives 25, and asking
    // for 60 stops at the default limit of 50. A negative count adds none.
    const int wanted = std::min(Count() + std::max(count, 0), _maxPoolSize);
    while (Count() < wanted) CreateItem();
}

LevelGiftItem& LevelGiftItemPool::GetItem(Node& parent) {
    while (!_availableItems.empty()) {
        const Ref<LevelGiftItem> idle = _availableItems.front();
        _availableItems.pop_front();
        // A row destroyed elsewhere leaves an empty reference, which is dropped here.
        if (idle) {
            Hand(*idle, parent);
            return *idle;
        }
    }
    if (Count() < _maxPoolSize) {
        LevelGiftItem& item = CreateItem();
        // CreateItem has just put the row at the back of the idle list. It is taken off again so
        // that it is not idle and in use at once.
        _availableItems.pop_back();
        Hand(item, parent);
        return item;
    }
    // Empty references go first, because the front entry is dereferenced next.
    std::erase_if(_activeItems, [](const Ref<LevelGiftItem>& item) { return !item; });
    if (!_activeItems.empty()) {
        // Hand adds at the back, so the front is the row lent out longest ago. ReturnItem resets
        // it and puts it at the back of the idle list, from where it is removed before being lent
        // again.
        LevelGiftItem& taken = *_activeItems.front();
        ReturnItem(taken);
        _availableItems.pop_back();
        Hand(taken, parent);
        return taken;
    }
    // Only a pool that may hold no rows at all comes here: the row is its caller's.
    LevelGiftItem& stray = MakeItem(parent);
    Hand(stray, parent);
    return stray;
}

void LevelGiftItemPool::ReturnItem(LevelGiftItem& item) {
    std::erase(_activeItems, Ref<LevelGiftItem>(item));
    item.Reset();
    Node& node = item.GetNode();
    node.SetActive(false);
    node.SetParent(*_poolParent);
    // Returning the same row twice must not list it twice, or two callers could be given the same
    // row.
    if (std::ranges::find(_availableItems, Ref<LevelGiftItem>(item)) == _availableItems.end())
        _availableItems.emplace_back(item);
}

void LevelGiftItemPool::ReturnAllActiveItems() {
    // The list is emptied before the loop, because ReturnItem erases from _activeItems and would
    // otherwise upset the iteration.
    for (const Ref<LevelGiftItem>& item : std::exchange(_activeItems, {}))
        if (item) ReturnItem(*item);
}

void LevelGiftItemPool::Clear() {
    // Clear also runs from OnDestroy, when rows may already be on their way out.
    for (const Ref<LevelGiftItem>& item : _allItems)
        if (item && !item->GetNode().IsDestroying()) item->GetNode().Destroy();
    _availableItems.clear();
    _allItems.clear();
    _activeItems.clear();
}

LevelGiftItem& LevelGiftItemPool::MakeItem(Node& parent) {
    LevelGiftItem& item = Layouts::Clone(*_itemTemplate, parent);
    item.GetNode().SetActive(false);
    item.Reset();
    return item;
}

LevelGiftItem& LevelGiftItemPool::CreateItem() {
    LevelGiftItem& item = MakeItem(*_poolParent);
    _allItems.emplace_back(item);
    _availableItems.emplace_back(item);
    return item;
}

void LevelGiftItemPool::Hand(LevelGiftItem& item, Node& parent) {
    Node& node = item.GetNode();
    node.SetParent(parent);
    node.SetActive(true);
    _activeItems.emplace_back(item);
}

}  // namespace keepsake

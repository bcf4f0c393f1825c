#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "game/girls/list/ScrollListAdapter.h"
#include "game/girls/list/ScrollListItem.h"
#include "game/girls/list/ScrollListItemModel.h"

namespace keepsake {

/// A list of entries in a scroll view, in which only the entries in view have items: copies of a template, which the
/// owner draws in `onRenderItem`. An item that leaves the view waits hidden in a small pool, and an entry that comes
/// back finds its own item there. Changes are only noted; the work is done in one pass late in the next frame.
///
/// Subclasses lay the entries out along their axis. Distances run from the content's top left corner, rightwards and
/// downwards. A bad index throws `std::out_of_range`.
template <class Data>
class BaseScrollList : public Object {
public:
    using Model = ScrollListItemModel<Data>;
    using Item = ScrollListItem<Data>;
    /// Which side of the content keeps its place on screen when entries change.
    enum class EKeepPaddingType { NONE, START, END };
    /// Shown items, with their entries, in the entries' order.
    struct ShownItem {
        std::shared_ptr<Model> model;
        Ref<Item> item;
    };
    using ShownItems = std::vector<ShownItem>;

    /// The most hidden items that are kept for reuse; those beyond it are destroyed.
    int recycleCountLimit = 20;

    /// The item is about to show another entry, and still carries the index and data of the one before.
    Signal<Item&> onItemBeforeReuse;
    /// The item, its entry's data, and whether it is fresh: false when the item comes back from the pool to the very
    /// entry it showed, so that the owner may keep what it drew.
    Signal<Item&, const Data&, bool> onRenderItem;
    /// The content has been resized to the entries.
    Signal<> onRebuildContent;
    /// The items in view have been laid out.
    Signal<> onRefresh;
    /// The pointer on the scroll view. An owner puts its own handlers here.
    Callback<> onBeginDrag, onDrag, onEndDrag, onClick, onClickDown, onClickUp;

    /// The template comes from a layout, as the items are clones of it.
    BaseScrollList(ScrollView& scroll, Node& itemTemplate)
        : _scroll(scroll), _content(scroll.Content()), _template(itemTemplate) {
        _content->SetAnchor({0, 1});
        _content->SetPivot({0, 1});
        _content->SetPosition({0, 0});
        itemDefaultfSize = itemTemplate.Size();
        itemTemplate.SetActive(false);

        ScrollListAdapter& proxy = scroll.GetNode().GetOrAdd<ScrollListAdapter>();
        proxy.onUpdate.Add(this, &BaseScrollList::Update);
        proxy.onBeginDrag.Add(this, &BaseScrollList::OnBeginDrag);
        proxy.onDrag.Add(this, &BaseScrollList::OnDrag);
        proxy.onEndDrag.Add(this, &BaseScrollList::OnEndDrag);
        proxy.onClick.Add(this, &BaseScrollList::OnClick);
        proxy.onClickDown.Add(this, &BaseScrollList::OnClickDown);
        proxy.onClickUp.Add(this, &BaseScrollList::OnClickUp);
        scroll.Changed.Add(this, &BaseScrollList::OnScroll);
    }
    BaseScrollList(const BaseScrollList&) = delete;
    BaseScrollList& operator=(const BaseScrollList&) = delete;

    ScrollView& scrollRect() const { return *_scroll; }
    int ItemCount() const { return static_cast<int>(_itemModels.size()); }
    float ContentWidth() const { return _content->Size().x; }
    float ContentHeight() const { return _content->Size().y; }
    Model& GetItemForIndex(int index) const { return *_itemModels.at(index); }
    std::vector<Data> GetDatasCopy() const {
        std::vector<Data> copy;
        for (const std::shared_ptr<Model>& model : _itemModels) copy.push_back(model->data);
        return copy;
    }
    /// The first entry that was drawn in the last pass.
    int LastStartIndex() const { return lastStartIndex; }

    const ShownItems& GetShowWingItems() const { return _showingItems; }
    bool CheckItemShowing(int index) const { return GetShownItemByItemIndex(index) != nullptr; }
    /// Null when that entry is not shown.
    Item* GetShownItemByItemIndex(int index) const {
        for (const ShownItem& shown : _showingItems)
            if (shown.item && shown.item->index == index) return shown.item.Get();
        return nullptr;
    }
    /// The shown item whose middle is nearest to the middle of the screen; null while none is shown.
    Item* GetInPosMinItem() const {
        Item* nearest = nullptr;
        float bound = 999999;
        for (const ShownItem& shown : _showingItems) {
            if (!shown.item) continue;
            const Node& node = shown.item->GetNode();
            // Only one that is strictly nearer takes the place of an earlier one.
            if (const float distance = glm::length(node.ToWorld(node.LocalRect().Center())); distance < bound) {
                bound = distance;
                nearest = shown.item.Get();
            }
        }
        return nearest;
    }
    /// How much further it can be scrolled, rightwards and downwards.
    Vec2 GetDistanceToEnd() const {
        const Vec2 view = _scroll->Viewport().Size(), offset = _scroll->Offset();
        return {std::max(0.0f, ContentWidth() - view.x - std::max(offset.x, 0.0f)),
                std::max(0.0f, ContentHeight() - view.y - std::max(offset.y, 0.0f))};
    }

    /// Asks for a pass in the next frame: with `resize`, the content is measured again, and `keepPadding` says which
    /// side of it keeps its place on screen.
    void MarkDirty(bool resize, EKeepPaddingType keepPadding = EKeepPaddingType::NONE) {
        _updateData.isRefresh = true;
        _updateData.isResizeContent |= resize;
        if (keepPadding != EKeepPaddingType::NONE) _updateData.keepPaddingType = keepPadding;
    }

    /// Of the view's top left corner in the content, within the ends.
    virtual void ScrollToPosition(Vec2 position) {
        const Vec2 view = _scroll->Viewport().Size();
        position = glm::max(glm::min(position, Vec2(ContentWidth(), ContentHeight()) - view), 0.0f);
        _scroll->SetOffset(position);
        MarkDirty(false);
    }
    /// Brings the entry to the start of the view, as far as the ends allow.
    virtual void ScrollToItem(int index) = 0;

    virtual void Add(Data data) {
        _itemModels.push_back(NewModel(std::move(data)));
        MarkDirty(true);
    }
    virtual void AddRange(std::vector<Data> range) {
        for (Data& data : range) Add(std::move(data));
    }
    /// Entries that change in front of the first one in view leave what is in view where it is.
    virtual void Insert(int index, Data data) {
        CheckIndex(index, ItemCount());
        _itemModels.insert(_itemModels.begin() + index, NewModel(std::move(data)));
        MarkDirty(true, KeepPaddingFor(index));
    }
    /// The first entry that is equal; false when there is none.
    virtual bool Remove(const Data& data) {
        const auto found = std::ranges::find_if(_itemModels, [&](const auto& model) { return model->data == data; });
        if (found == _itemModels.end()) return false;
        RemoveAt(static_cast<int>(found - _itemModels.begin()));
        return true;
    }
    virtual void RemoveAt(int index) {
        CheckIndex(index, ItemCount() - 1);
        _itemModels.erase(_itemModels.begin() + index);
        MarkDirty(true, KeepPaddingFor(index));
    }
    /// All items wait in the pool, however many there are, for the entries that come next.
    virtual void Clear() {
        _updateData.Reset();
        _recycledItems.clear();
        _showingItems.clear();
        _itemModels.clear();
        for (int child = _content->ChildCount() - 1; child >= 0; --child) {
            Node& node = _content->Child(child);
            Item* item = node.Find<Item>();
            if (!item || node.IsDestroying()) continue;
            node.SetActive(false);
            _recycledItems.emplace_back(*item);
        }
        MarkDirty(true);
    }

    /// Makes the list the only one to hear the scroll view's changes, but for those added after.
    virtual void InitScrollRectListener() {
        _scroll->Changed.Clear();
        _scroll->Changed.Add(this, &BaseScrollList::OnScroll);
    }
    /// Stops hearing the scroll view.
    void Destroy() {
        if (_scroll) _scroll->Changed.Remove(this, &BaseScrollList::OnScroll);
    }

protected:
    /// The work that waits for the next pass.
    struct UpdateData {
        bool isResizeContent = false;
        bool isRefresh = false;
        EKeepPaddingType keepPaddingType = EKeepPaddingType::NONE;
        /// The content's rectangle before the pass resized it.
        Rect tempLastContentRect;

        void Reset() {
            isResizeContent = isRefresh = false;
            keepPaddingType = EKeepPaddingType::NONE;
        }
    };

    /// Sizes the content to the entries.
    virtual void ResizeContent() = 0;
    /// Shows the entries in view, and answers the first of them.
    virtual int Refresh(const UpdateData& work) = 0;
    /// Takes over a size that the owner gave the item; true when it differs from the entry's.
    virtual bool AdjustmentItemSize(Model& model, const Item& item) = 0;

    /// The item for the entry at `index`: the one it has when it stays in view (as it is), its own from the pool, or
    /// else the pool's oldest or a new one, drawn afresh.
    Item& CreateItem(const std::shared_ptr<Model>& model, int index, ShownItems& previous) {
        const auto stayed = std::ranges::find_if(previous, [&](const ShownItem& shown) {
            return shown.model == model && shown.item && shown.item->index == index;
        });
        if (stayed != previous.end()) {
            Item& item = *stayed->item;
            previous.erase(stayed);
            return item;
        }
        std::erase_if(_recycledItems, [](const Ref<Item>& pooled) { return !pooled; });
        for (auto pooled = _recycledItems.end(); pooled != _recycledItems.begin();) {
            if (--pooled; (*pooled)->index != index || !((*pooled)->data == model->data)) continue;
            Item& item = **pooled;
            _recycledItems.erase(pooled);
            item.GetNode().SetActive(true);
            onRenderItem.EmitGuarded(item, model->data, false);
            return item;
        }

        Item* item = nullptr;
        if (!_recycledItems.empty()) {
            item = _recycledItems.front().Get();
            _recycledItems.erase(_recycledItems.begin());
            onItemBeforeReuse.EmitGuarded(*item);
        } else {
            Node& node = Layouts::Clone(*_template, *_content);
            node.SetActive(true);
            node.SetAnchor({0, 1});
            node.SetPivot({0, 1});
            item = &node.Add<Item>();
        }
        item->GetNode().SetName("item_" + std::to_string(index));
        item->index = index;
        item->data = model->data;
        item->SetWidth(model->width);
        item->SetHeight(model->height);
        item->GetNode().SetActive(true);
        onRenderItem.EmitGuarded(*item, model->data, true);
        return *item;
    }
    /// Hides what no entry in view took over, and keeps it in the pool while there is room.
    void RecycleUselessItems(const ShownItems& leftovers) {
        for (const ShownItem& left : leftovers) {
            if (!left.item) continue;
            if (static_cast<int>(_recycledItems.size()) < recycleCountLimit) {
                left.item->GetNode().SetActive(false);
                _recycledItems.push_back(left.item);
            } else {
                left.item->GetNode().Destroy();
            }
        }
    }

    Node& Content() const { return *_content; }

    Vec2 itemDefaultfSize{0};
    /// As the last pass found it.
    Vec2 viewportSize{0};
    std::vector<std::shared_ptr<Model>> _itemModels;
    /// How far the view is into the content along the axis, as the last pass drew it.
    float contentRenderStartPos = 0;
    ShownItems _showingItems;
    int lastStartIndex = 0;

private:
    static void CheckIndex(int index, int highest) {
        if (index < 0 || index > highest) throw std::out_of_range("The list has no such place.");
    }

    std::shared_ptr<Model> NewModel(Data data) const {
        return std::make_shared<Model>(Model{std::move(data), itemDefaultfSize.y, itemDefaultfSize.x});
    }
    EKeepPaddingType KeepPaddingFor(int index) const {
        return lastStartIndex >= index ? EKeepPaddingType::END : EKeepPaddingType::NONE;
    }

    /// Once a frame, after all the updates, whatever has changed in it.
    void Update() {
        UpdateData work = std::exchange(_updateData, {});
        viewportSize = _scroll->Viewport().Size();
        // Not laid out yet: try again next frame.
        if (viewportSize == Vec2(0)) return MarkDirty(true, work.keepPaddingType);
        work.tempLastContentRect = _content->LocalRect();
        if (work.isResizeContent) {
            ResizeContent();
            onRebuildContent.EmitGuarded();
        }
        if (work.isRefresh) {
            lastStartIndex = Refresh(work);
            onRefresh.EmitGuarded();
        }
        for (const ShownItem& shown : _showingItems)
            if (shown.item && AdjustmentItemSize(*shown.model, *shown.item)) MarkDirty(true);
    }

    void OnScroll() { _updateData.isRefresh = true; }
    void OnBeginDrag() { onBeginDrag(); }
    void OnDrag() { onDrag(); }
    void OnEndDrag() { onEndDrag(); }
    void OnClick() { onClick(); }
    void OnClickDown() { onClickDown(); }
    void OnClickUp() { onClickUp(); }

    UpdateData _updateData;
    Ref<ScrollView> _scroll;
    Ref<Node> _content;
    Ref<Node> _template;
    std::vector<Ref<Item>> _recycledItems;
};

}  // namespace keepsake

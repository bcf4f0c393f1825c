#pragma once

#include <optional>

#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "game/girls/list/BaseScrollList.h"
#include "game/girls/list/HorizontalLayoutSettings.h"

namespace keepsake {

/// A `BaseScrollList` in a row, left to right, each item as high as the view.
///
///     _pages.emplace(*_scroll, *_pageTemplate);
///     _pages->onRenderItem.Add({this, [](auto& item, const AlbumData& slot, bool) { ... }});
///     _pages->AddRange(slots);
template <class Data>
class HorizontalScrollList final : public BaseScrollList<Data> {
    using Base = BaseScrollList<Data>;

public:
    using typename Base::EKeepPaddingType;
    using typename Base::Item;
    using typename Base::Model;
    using typename Base::UpdateData;

    HorizontalLayoutSettings layout;

    HorizontalScrollList(ScrollView& scroll, Node& itemTemplate, std::optional<HorizontalLayoutSettings> settings = {})
        : Base(scroll, itemTemplate), layout(settings.value_or(HorizontalLayoutSettings{})) {}

    /// The content is measured at once, so that a scroll right after it can reach the new entry.
    void Add(Data data) override {
        Base::Add(std::move(data));
        ResizeContent();
    }

    /// At once, to the entry's left edge; one beyond the last goes to the last.
    void ScrollToItem(int index) override { this->ScrollToPosition({EdgeBefore(index, layout.paddingLeft), 0}); }
    /// Glides there instead, and calls `onComplete` on arrival. With `isIgnore` the left padding is not counted.
    void ScrollToItemLerp(int index, float seconds, bool isIgnore = false, Callback<> onComplete = {}) {
        Stop();
        index = std::clamp(index, 0, std::max(this->ItemCount() - 1, 0));
        const float target = EdgeBefore(index, isIgnore ? 0 : layout.paddingLeft);
        _glide = Tweens::Value(this->contentRenderStartPos, target, seconds, {this, [this](float position) {
                                                                                  this->contentRenderStartPos =
                                                                                      position;
                                                                                  this->ScrollToPosition({position, 0});
                                                                              }});
        _glide.OnComplete(std::move(onComplete));
    }
    /// Ends the scroll view's inertia, and a glide without its completion.
    void Stop() {
        _glide.Kill();
        this->scrollRect().StopMovement();
    }

private:
    /// Where the entry starts, with `start` before the first.
    float EdgeBefore(int index, float start) const {
        index = std::min(index, this->ItemCount() - 1);
        for (int before = 0; before < index; ++before) start += this->GetItemForIndex(before).width + layout.gap;
        return start;
    }

    void ResizeContent() override {
        float width = layout.paddingLeft + layout.paddingRight;
        for (const auto& model : this->_itemModels) width += model->width + layout.gap;
        if (!this->_itemModels.empty()) width -= layout.gap;
        this->Content().SetSize({width, this->viewportSize.y});
    }

    int Refresh(const UpdateData& work) override {
        ScrollView& scroll = this->scrollRect();
        const float width = this->ContentWidth(), view = this->viewportSize.x;
        // What was in view stays there while the content changes in front of it.
        if (work.keepPaddingType == EKeepPaddingType::END)
            scroll.SetOffset({width - work.tempLastContentRect.width + this->contentRenderStartPos, scroll.Offset().y});
        const float start = std::clamp(scroll.Offset().x, 0.0f, std::max(width - view, 0.0f));
        this->contentRenderStartPos = start;

        const auto& models = this->_itemModels;
        const int count = this->ItemCount();
        int first = 0;
        float left = layout.paddingLeft;
        // The first is the one whose right edge is at the view's start or beyond it.
        for (; first < count && left + models[first]->width < start; ++first) left += models[first]->width + layout.gap;

        typename Base::ShownItems previous = std::exchange(this->_showingItems, {});
        for (int index = first; index < count && left - start < view; ++index) {
            Item& item = this->CreateItem(models[index], index, previous);
            this->_showingItems.push_back({models[index], item});
            item.GetNode().SetLocalPosition({left, 0});
            left += item.Width() + layout.gap;
        }
        this->RecycleUselessItems(previous);
        return first;
    }

    bool AdjustmentItemSize(Model& model, const Item& item) override {
        if (item.Width() == model.width) return false;
        model.width = item.Width();
        return true;
    }

    Tween _glide;
};

}  // namespace keepsake

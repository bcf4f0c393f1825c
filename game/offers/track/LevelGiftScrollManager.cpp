/*
 * Shows a long list of levels with only as many rows as the viewport needs. Initialize finds the
 * scroll view and fills the pool, and must run before SetData, which sizes the content and places
 * the first rows. From then on each scroll change leads to UpdateVisibleItems, which works out the
 * range of indices to show, returns rows outside it and borrows rows for new ones. _visibleItems
 * maps a list index, not a level, to its row.
 */
#include "game/offers/track/LevelGiftScrollManager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/ScrollView.h"
#include "game/girls/level/ExpComponent.h"
#include "game/offers/track/LevelGiftItem.h"
#include "game/offers/track/LevelGiftItemPool.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

namespace {

/// Without a viewport to measure.
constexpr int UnmeasuredVisibleRows = 10;

}  // namespace

KEEPSAKE_SCRIPT(LevelGiftScrollManager);

void LevelGiftScrollManager::Bind(Binder& layout) {
    layout.Field("_itemTemplate", _itemTemplate);
    layout.Value("itemHeight", _itemHeight);
    layout.Value("itemSpacing", _itemSpacing);
    layout.Value("bufferSize", _bufferSize);
}

void LevelGiftScrollManager::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    _scrollRect = GetNode().Find<ScrollView>();
    int visibleRows = UnmeasuredVisibleRows;
    if (_scrollRect) {
        _content = _scrollRect->Content();
        _viewport = _scrollRect->Viewport();
        _scrollRect->SetAxis(Axes::Y);
        _scrollRect->SetMovement(ScrollMovement::Clamped);
        // One more than fits, because a partly scrolled list can show a cut row at both ends. A
        // viewport of 1000 with the default pitch of 105 gives 10 + 1 = 11.
        visibleRows = static_cast<int>(std::ceil(_viewport->Size().y / Pitch())) + 1;
        _scrollRect->Changed.Add(this, [this](Vec2) {
            UpdateVisibleItems();
            KeepIndicatorOnTop();
        });
    }

    Node& poolNode = GetNode().AddChild("LevelGiftItemPool");
    _itemPool = poolNode.Add<LevelGiftItemPool>();
    _itemPool->Initialize(*_itemTemplate, poolNode);
    // The buffer applies above and below, hence twice: 11 + 2 * 2 = 15 rows, on top of those that
    // Initialize made.
    _itemPool->Warmup(visibleRows + 2 * _bufferSize);
}

void LevelGiftScrollManager::SetData(std::vector<int> levels) {
    _itemPool->ReturnAllActiveItems();
    _visibleItems.clear();
    // Forgetting the old range makes UpdateVisibleItems do its work even if the new list covers
    // the same indices.
    _firstVisibleIndex = _lastVisibleIndex = -1;
    _levelDataList = std::move(levels);

    const float count = static_cast<float>(Count());
    // There is one gap fewer than there are rows. Three rows at the default sizes take 50 + 300 +
    // 10 + 50 = 410.
    _contentHeight = _itemHeight * count + Margin + _itemSpacing * (count - 1) + Margin;
    if (_content) {
        // Fixed to the top edge and stretched across the width, so that extra height goes
        // downwards and rows can be placed from the top.
        _content->SetAnchors({0, 1}, {1, 1});
        _content->SetPivot({0.5f, 1});
        _content->SetSizeDelta({0, _contentHeight});
    }
    UpdateVisibleItems();
}

void LevelGiftScrollManager::ScrollToLevel(int level, bool /*animated*/) {
    const auto found = std::ranges::find(_levelDataList, level);
    if (found == _levelDataList.end() || !_scrollRect) return;
    const float travel = _contentHeight - _viewport->Size().y;
    // Content that fits the viewport has nowhere to scroll, and the division below needs a travel
    // above zero.
    if (travel <= 0) return;
    const float share = Pitch() * static_cast<float>(found - _levelDataList.begin()) / travel;
    _scrollRect->StopMovement();
    // Position 1 is the top and 0 the bottom. For index 5 with a travel of 1195, the share is 525
    // / 1195, about 0.44, so the position is 0.56. Rows near the end give a share above 1 and are
    // held at the bottom.
    _scrollRect->SetVerticalPosition(std::clamp(1 - share, 0.0f, 1.0f));
    UpdateVisibleItems();
}

void LevelGiftScrollManager::SetExpIndicator(Node& marker) {
    _expIndicator = marker;
    if (_content) marker.SetParent(*_content);
    KeepIndicatorOnTop();
}

LevelGiftItem* LevelGiftScrollManager::VisibleItem(int index) const {
    const auto found = _visibleItems.find(index);
    return found != _visibleItems.end() ? found->second.Get() : nullptr;
}

void LevelGiftScrollManager::UpdateVisibleItems() {
    if (!_content || !_viewport) return;
    // How far the list has been scrolled past the top margin; zero while the margin is still in
    // view.
    const float into = std::max(0.0f, _content->Position().y - Margin);
    const int first = std::max(0, static_cast<int>(std::floor(into / Pitch())) - _bufferSize);
    // With the default sizes, a viewport of 1000 and 525 scrolled, the range runs from 5 - 2 = 3
    // to 15 + 2 = 17. An empty list gives a last index of -1, so no row is shown.
    const int last =
        std::min(Count() - 1, static_cast<int>(std::ceil((_viewport->Size().y + into) / Pitch())) + _bufferSize);
    // Most small scroll steps stay within the same range and end here.
    if (first == _firstVisibleIndex && last == _lastVisibleIndex) return;

    // Rows that left the range go back first, so that the new ones below can reuse them.
    for (auto shown = _visibleItems.begin(); shown != _visibleItems.end();) {
        if (shown->first >= first && shown->first <= last) {
            ++shown;
            continue;
        }
        if (shown->second) _itemPool->ReturnItem(*shown->second);
        shown = _visibleItems.erase(shown);
    }
    for (int index = first; index <= last; ++index)
        if (!_visibleItems.contains(index)) ShowItem(index);
    _firstVisibleIndex = first;
    _lastVisibleIndex = last;
    // Rows just added to the content would otherwise be drawn over the marker.
    KeepIndicatorOnTop();
}

void LevelGiftScrollManager::ShowItem(int index) {
    LevelGiftItem& item = _itemPool->GetItem(*_content);
    Node& node = item.GetNode();
    node.SetAnchor({0.5f, 1});
    node.SetPivot({0.5f, 1});
    // Positions run downwards from the top: at the default pitch, index 2 lies at -50 - 210 =
    // -260.
    node.SetPosition({RowX, -Margin - Pitch() * static_cast<float>(index)});
    node.SetHeight(_itemHeight);
    const int level = _levelDataList.at(index);
    item.UpdateDisplay(level, GameEntry::Exp->GetLevelGiftStatus(level));
    _visibleItems[index] = item;
}

void LevelGiftScrollManager::KeepIndicatorOnTop() {
    // The marker is reordered only while it is a child of the content, since its place among other
    // siblings is not this list's concern.
    if (_expIndicator && _content && _expIndicator->Parent() == _content.Get()) _expIndicator->SetAsLastSibling();
}

}  // namespace keepsake

#pragma once

#include <vector>

#include "engine/core/PerRun.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class MonthlyCardContentView;
class ShopPrizeContainer;
class StorePage;
class TopContainer;
struct TimeChangedEventArgs;

/// The shop's tab: the store, the monthly cards and the prize chests, a page each.
class ShopView final : public VessikBaseUIForm {
public:
    static constexpr int StoreIndex = 0;
    static constexpr int MonthlyCardIndex = 1;
    static constexpr int PrizeIndex = 2;
    /// The page that the next opening shows. Closing sets it back to the store.
    static inline PerRun<int> EnterIndex;

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void Localization() override;

    void OnToggleCheaged(int index);
    void ShowPage(int index);
    void DrawPrizes();
    void DrawRedDots();
    void OnPrizesChanged();
    void OnTimeChanged(const TimeChangedEventArgs& change);

    Ref<TopContainer> _topContainer;
    Ref<StorePage> _storePage;
    Ref<MonthlyCardContentView> _monthlyCardContainer;
    Ref<ShopPrizeContainer> _prizeContainer;
    std::vector<Ref<Toggle>> _toggles;
    std::vector<Ref<Node>> _pages;
    Ref<Node> _imgPrizeRedTips, _imgVipRedTips, _btnClose;
    bool _isShown = false;
};

}  // namespace keepsake

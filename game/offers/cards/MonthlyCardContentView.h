#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Button;
class Image;
class Label;
class MonthlyCardItem;
class RewardCell;
struct MonthlyCardViewData;

/// The panel of the monthly cards: the days left, today's reward and the cards on sale. Its hosts, which are a tab, a
/// dialog and a page of the shop, tell it when they open, close and change language.
class MonthlyCardContentView final : public Behaviour {
public:
    /// How much of the bar that many days fill. The early stages are stretched, so that a month is more than a sliver.
    static float ProgressOf(int days);

    void Bind(Binder& layout) override;

    void OnOpen();
    void OnClose();
    /// Does nothing while closed.
    void RefreshView();

private:
    void ShowDaysLeft(int days);
    void ShowDailyReward(const MonthlyCardViewData& data);
    void OnDailyClaimClick();
    void OnCardItemBuy(int payId);

    Ref<Label> _txtRemainingTime, _txtMultiplier, _txtDailyMultiplier;
    Ref<Image> _imgProgress, _imgFill, _imgFillBottom;
    std::vector<Ref<Node>> _stageMarkers;
    Ref<Button> _btnDailyEntry;
    Ref<Node> _objDailyRedPoint;
    std::vector<Ref<RewardCell>> _dailyCells;
    std::vector<Ref<MonthlyCardItem>> _cardItems;
    bool _isOpen = false;
};

}  // namespace keepsake

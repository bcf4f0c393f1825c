#pragma once

#include <vector>

#include "game/offers/common/HomeStepForm.h"

namespace keepsake {

class Button;
class Label;
class LadderRung;

/// The dialog of the video ladders: today's steps on one tab, and the week's milestones on the other.
class AdBenefitView final : public HomeStepForm {
public:
    AdBenefitView() : HomeStepForm(HomeStep::AdBenefitView) {}

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh();
    void RefreshDaily();
    void RefreshWeekly();
    void RefreshCountdowns();
    void ShowTab(bool isWeeklyTab);
    void OnTabClick(bool isWeeklyTab);
    void ScrollToCurrentItem();

    Ref<Node> _panel;
    /// Each tab's page and its selection mark.
    std::vector<Ref<Node>> _dailyTabParts, _weeklyTabParts;
    Ref<Node> _objDailyRedDot, _objWeeklyRedDot;
    Ref<LadderRung> _dailyTemplate, _weeklyTemplate;
    std::vector<Ref<LadderRung>> _dailyItems, _weeklyItems;
    Ref<Button> _btnDailyClaim;
    Ref<Label> _txtDailyTime, _txtWeeklyTime, _txtWeeklyProgress;
    bool _isWeeklyTab = false;
};

}  // namespace keepsake

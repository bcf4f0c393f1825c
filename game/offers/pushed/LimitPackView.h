#pragma once

#include "game/offers/common/HomeStepForm.h"

namespace keepsake {

class LimitPackItem;
class ScrollView;

/// The form of the pushed packs: a card for each, copied from the template of its type. Its panel is no taller than the
/// cards need, and it closes with the last of them.
///
/// In a layout: `cardSpacing`.
class LimitPackView final : public HomeStepForm {
public:
    LimitPackView() : HomeStepForm(HomeStep::LimitPackView) {}
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void BuildCards();
    void FitPanel();
    void RefreshTimes();
    void OnPacksChanged();

    Ref<Node> _panel;
    Ref<ScrollView> _scroll;
    std::vector<Ref<LimitPackItem>> _templates, _cards;
    float _cardSpacing = 0;
    float _fullHeight = 0;
};

}  // namespace keepsake

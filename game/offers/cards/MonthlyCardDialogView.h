/*
 * Declares a pop-up form that holds one card panel and forwards its own events to it, since the
 * panel relies on its host for them.
 */
#pragma once

#include "game/offers/common/HomeStepForm.h"

namespace keepsake {

class MonthlyCardContentView;

/// The monthly cards as a pop-up.
class MonthlyCardDialogView final : public HomeStepForm {
public:
    MonthlyCardDialogView() : HomeStepForm(HomeStep::MonthlyCardView) {}

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void Localization() override;

    Ref<MonthlyCardContentView> _content;
};

}  // namespace keepsake

#pragma once

#include <vector>

#include "game/offers/common/HomeStepForm.h"

namespace keepsake {

class Button;
class Label;
class SigninItem;
class TotalSigninItem;

/// The sign-in dialog: the week on one tab, and the milestones on the other.
class SigninView final : public HomeStepForm {
public:
    SigninView() : HomeStepForm(HomeStep::SignView) {}

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh();
    void ShowTab(bool isTotalTab);

    /// Each tab's page and its selection mark.
    std::vector<Ref<Node>> _weekTabParts, _totalTabParts;
    std::vector<Ref<SigninItem>> _signinItems;
    Ref<TotalSigninItem> _totalItemTemplate;
    std::vector<Ref<TotalSigninItem>> _totalItems;
    Ref<Node> _btnClaim, _objNoClaim, _objTotalRedDot;
    Ref<Button> _btnDoubleClaim;
    Ref<Label> _txtTotalDays;
};

}  // namespace keepsake

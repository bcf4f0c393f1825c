/*
 * Hosts the monthly cards' content and the top bar in one form, and passes opening, closing and
 * language changes on to them. The base form is opened before its parts and closed after them, so
 * the parts run only while the form itself is open.
 */
#include "game/offers/cards/MonthlyCardView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/offers/cards/MonthlyCardContentView.h"
#include "game/shell/main/MainView.h"
#include "game/shell/topbar/TopContainer.h"

namespace keepsake {

KEEPSAKE_SCRIPT(MonthlyCardView);

void MonthlyCardView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_topContainer", _topContainer);
    layout.Field("_content", _content);
    layout.Action("OnCloseBtnClick", {this, [this] { MainView::CloseTabForm(HomeTabType::Vip, *this); }});
}

void MonthlyCardView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _topContainer->OnOpen();
    _content->OnOpen();
}

void MonthlyCardView::OnClose(bool isShutdown, const std::any& userData) {
    _content->OnClose();
    _topContainer->OnClose();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void MonthlyCardView::Localization() {
    VessikBaseUIForm::Localization();
    // The content is redrawn here, as its texts were filled in for the former language.
    _content->RefreshView();
}

}  // namespace keepsake

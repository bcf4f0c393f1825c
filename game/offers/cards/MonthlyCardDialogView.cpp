/*
 * Hosts the monthly card panel in a pop-up and passes opening, closing and language changes on to
 * it. The base form opens before the panel and closes after it, so the panel runs only within its
 * form's lifetime.
 */
#include "game/offers/cards/MonthlyCardDialogView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/offers/cards/MonthlyCardContentView.h"

namespace keepsake {

KEEPSAKE_SCRIPT(MonthlyCardDialogView);

void MonthlyCardDialogView::Bind(Binder& layout) {
    HomeStepForm::Bind(layout);
    layout.Field("_content", _content);
}

void MonthlyCardDialogView::OnOpen(const std::any& userData) {
    HomeStepForm::OnOpen(userData);
    _content->OnOpen();
}

void MonthlyCardDialogView::OnClose(bool isShutdown, const std::any& userData) {
    _content->OnClose();
    HomeStepForm::OnClose(isShutdown, userData);
}

void MonthlyCardDialogView::Localization() {
    HomeStepForm::Localization();
    _content->RefreshView();
}

}  // namespace keepsake

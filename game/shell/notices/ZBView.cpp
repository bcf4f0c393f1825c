/*
 * Shows the player's id and offers to copy it, send feedback by mail or quit the game. No button
 * here closes the form. Each opening is reported to analytics and writes the id anew.
 */
#include "game/shell/notices/ZBView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UserId.h"
#include "game/shell/settings/FeedbackManager.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ZBView);

void ZBView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_txtUserId", _txtUserId);
    layout.Action("OnQuitClick", &ZBView::OnQuitClick);
    layout.Action("OnFeedbackClick", &ZBView::OnFeedbackClick);
    // `CopyUserId` is a free function and not a member, so it is wrapped in a `Callback` of its
    // own.
    layout.Action("OnCopyIdClick", Callback<>(&CopyUserId));
}

void ZBView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    GameEntry::Analytics->OnShuShuSBShowEvent(Constant::AnalyticsID::SHABI_SHOW);
    _txtUserId->SetText("userID:" + UserId());
}

void ZBView::OnQuitClick() {
    Stage::Current().RequestQuit();
}

void ZBView::OnFeedbackClick() {
    FeedbackManager::GetInstance().SendMail(FeedbackManager::GeneralFeedback);
}

}  // namespace keepsake

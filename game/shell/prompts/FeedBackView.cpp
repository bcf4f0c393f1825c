/*
 * Shows the rating prompt, stores the time it was opened, and reports back when it closes. The
 * callback arrives in OnOpen and is kept until OnClose.
 */
#include "game/shell/prompts/FeedBackView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/home/HomeKeys.h"
#include "game/shell/settings/WebLinks.h"
#include "runtime/core/UserData.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(FeedBackView);

void FeedBackView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Action("OnRateClick", Callback<>(&WebLinks::OpenStorePageToRate));
}

void FeedBackView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _onClosed = UserDataOr<Callback<>>(userData);
    GameEntry::Setting->SetInt(Constant::Setting::DialogFeedBackDate, CommonTools::GetTimeStamp());
}

void FeedBackView::OnClose(bool isShutdown, const std::any& userData) {
    VessikBaseUIForm::OnClose(isShutdown, userData);
    // Taken out before it is called, so it runs once for each opening. At shutdown it is skipped.
    if (!isShutdown) _onClosed.Take()();
}

}  // namespace keepsake

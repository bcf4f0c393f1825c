/*
 * Follows the download events of one group and turns them into a percentage and a bar. The group
 * name in the open argument decides which events count; those of other groups are ignored. A
 * finished download closes the form, while a failed one leaves it open. Meanwhile OnUpdate looks
 * at the network from time to time and moves the resource address from offline to online once that
 * is possible.
 */
#include "game/girls/media/DownLoadingView.h"

#include "engine/net/Network.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/ui/Localized.h"
#include "game/data/events/PictureEvents.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/pictures/DownloadStashData.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DownLoadingView);

namespace {

constexpr float SecondsBetweenOnlineChecks = 5;

// Does nothing once the online address is set, so it can be called repeatedly.
void GoOnlineIfPossible() {
    if (Network::IsReachable() && GameEntry::Picture->IsOfflineMode()) GameEntry::Picture->SetOnlineMode();
}

}  // namespace

void DownLoadingView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_txtTitle", _txtTitle);
    layout.Field("_txtDescription", _txtDescription);
    layout.Field("_txtProgress", _txtProgress);
    layout.Field("_imgProgress", _imgProgress);
    layout.Action("OnCloseBtnClick", &DownLoadingView::OnCloseBtnClick);
}

void DownLoadingView::OnOpen(const std::any& userData) {
    _data = UserDataOr<DownLoadingViewData>(userData);  // The base sets the texts from it.
    VessikBaseUIForm::OnOpen(userData);
    _checkTime = 0;
    // Clears what an earlier opening left on the bar, before the first event comes.
    ShowProgress(0, 0);
    GameEntry::Event->Subscribe(this, &DownLoadingView::OnDownloadChanged);
    GameEntry::Event->Subscribe(this, &DownLoadingView::OnDownloadEnd);
    GoOnlineIfPossible();
}

void DownLoadingView::OnClose(bool isShutdown, const std::any& userData) {
    GameEntry::Event->Unsubscribe(this, &DownLoadingView::OnDownloadChanged);
    GameEntry::Event->Unsubscribe(this, &DownLoadingView::OnDownloadEnd);
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void DownLoadingView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    VessikBaseUIForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // Time counts only while the network is reachable, and an outage keeps what has been counted:
    // 3 seconds before it and 2 after it make up the 5.
    if (Network::IsReachable()) _checkTime += elapseSeconds;
    if (_checkTime < SecondsBetweenOnlineChecks) return;
    _checkTime = 0;
    GoOnlineIfPossible();
}

void DownLoadingView::Localization() {
    VessikBaseUIForm::Localization();
    _txtTitle->SetText(Localized(_data.Title.empty() ? "UI/Download/text" : _data.Title));
    _txtDescription->SetText(_data.Description.empty() ? "" : Localized(_data.Description));
}

void DownLoadingView::OnDownloadChanged(const PictureDownloadChangedEventArgs& changed) {
    const DownloadStashData& request = *changed.stashData;
    // The form stays subscribed to the downloads of all groups, so each event is matched by name.
    if (request.PicId == 0 || request.GroupName != _data.GroupName) return;
    ShowProgress(request.downLoadSize, request.TotalSize);
    CorvaneDebug::LogD("_progress={0}", _imgProgress->FillAmount());
}

void DownLoadingView::OnDownloadEnd(const PictureDownloadEndEventArgs& end) {
    // The request can be null, as when CheckAndLoadPictureAsset reports a picture that is already
    // present, so it is tested before its name is read.
    if (end.isFinish && end.stashData && end.stashData->GroupName == _data.GroupName) Close();
}

void DownLoadingView::OnCloseBtnClick() {
    Close();
    if (GameEntry::Gaming->IsGameScene()) GameEntry::Gaming->ExitGame(HomeTabType::Home, true);
}

void DownLoadingView::ShowProgress(int64_t received, int64_t total) {
    const bool isKnown = total > 0;
    // The total is 0 until the transfer starts, and dividing by it must be avoided. The product
    // needs 64 bits: 50,000,000 bytes times 100 is beyond a 32-bit int. Division rounds down, so 2
    // of 3 bytes show 66%.
    _txtProgress->SetText(Format("{0}%", isKnown ? received * 100 / total : 0));
    _imgProgress->SetFillAmount(isKnown ? static_cast<float>(received) / static_cast<float>(total) : 0);
}

}  // namespace keepsake

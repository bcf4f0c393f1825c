/*
 * Pages through a girl's earned slots, with controls for liking, saving and playing the one in
 * view. `SetData` fills the list with fresh slots, and the turner reports each page it settles on
 * to `OnArrived`, which sets `_currentIndex` and refreshes the controls. The button handlers act
 * on `Current`, the list's own copy of that slot. Unlocks are read from the level component at
 * each refresh, so a purchase shows without reloading the list.
 */
#include "game/girls/album/pager/DetailView.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/Localized.h"
#include "game/data/events/PictureEvents.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/girls/album/AlbumComponent.h"
#include "game/girls/album/pager/AlbumSaving.h"
#include "game/girls/album/pager/AutoHideUI.h"
#include "game/girls/album/pager/DetailItem.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/DebugLogger.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/topbar/TopContainer.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DetailView);

namespace {

constexpr char BannerPlacement[] = "ba_001";
constexpr Color LikedColor{253 / 255.0f, 43 / 255.0f, 84 / 255.0f, 1};
constexpr Color UnlikedColor{1, 1, 1, 1};

}  // namespace

void DetailView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_TKScroll", _TKScroll);
    layout.Field("_rectItemTK", _rectItemTK);
    layout.Field("_otherUI", _otherUI);
    layout.Field("_topContainer", _topContainer);
    layout.Field("_imgLike", _imgLike);
    layout.Field("_txtLike", _txtLike);
    layout.Field("_txtGirlName", _txtGirlName);
    layout.Field("_objPicLock", _objPicLock);
    layout.Field("_objVideoLock", _objVideoLock);
    layout.Field("_objVideoBtn", _objVideoBtn);
    layout.Field("_objBottomTip", _objBottomTip);
    layout.Action("OnReturnBtnClick", &DetailView::OnReturnBtnClick);
    layout.Action("OnLeftNextBtnClick", &DetailView::OnLeftNextBtnClick);
    layout.Action("OnRightNextBtnClick", &DetailView::OnRightNextBtnClick);
    layout.Action("OnLikeBtnClick", &DetailView::OnLikeBtnClick);
    layout.Action("OnDownLoadImgBtnClick", &DetailView::OnDownLoadImgBtnClick);
    layout.Action("OnDownLoadVideBtnClick", &DetailView::OnDownLoadVideBtnClick);
    layout.Action("PlayVideoBtnClick", &DetailView::PlayVideoBtnClick);
}

// Points into the list's own data, so a change made through it lasts while the player turns pages.
// It is null before the first arrival and after closing, which each caller has to check, and must
// not be kept across a `Clear` of the list.
AlbumData* DetailView::Current() {
    return _currentIndex ? &_TKListView->GetItemForIndex(*_currentIndex).data : nullptr;
}

void DetailView::OnInit(const std::any& userData) {
    VessikBaseUIForm::OnInit(userData);
    // The template takes the viewport's size before the list is built from it, so that one page
    // fills one view.
    _rectItemTK->SetSize(_TKScroll->Viewport().Size());
    _TKListView.emplace(*_TKScroll, *_rectItemTK);
    _TKListView->onRenderItem.Add(this, &DetailView::RenderPage);
    _turner.emplace(*_TKListView).Arrived.Add(this, &DetailView::OnArrived);
    // A drag concerns both the page turner and the controls: their fade is held while the finger
    // is down, and the wait starts anew when it lifts.
    _TKListView->onBeginDrag = {this, [this] {
                                    _turner->OnBeginDrag();
                                    _otherUI->Pause();
                                }};
    _TKListView->onEndDrag = {this, [this] {
                                  _turner->OnEndDrag();
                                  _otherUI->Restart();
                              }};
}

void DetailView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _otherUI->Restart();
    _topContainer->OnOpen();
    // The pointer form of `any_cast` gives null for an empty or different argument instead of
    // throwing; the pager then opens without a page.
    if (const auto* data = std::any_cast<DetailData>(&userData)) {
        DebugLogger::Log(data->albumData, "Current data");
        SetData(data->albumData);
    }
    GameEntry::Platform->CloseConfigAd(AdsType::AT_Banner_Bottom, BannerPlacement);
    GameEntry::Event->Subscribe<AlbumDetailHideUIEventArgs>(this, &DetailView::OnHideUIEvent);
}

void DetailView::OnClose(bool isShutdown, const std::any& userData) {
    GameEntry::Event->Unsubscribe<AlbumDetailHideUIEventArgs>(this, &DetailView::OnHideUIEvent);
    _otherUI->Stop();
    _turner->Stop();
    // Reset before the list is cleared, so that `Current` cannot index a page that is gone.
    _currentIndex.reset();
    _TKListView->Clear();
    _topContainer->OnClose();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void DetailView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    VessikBaseUIForm::OnUpdate(elapseSeconds, realElapseSeconds);
    _turner->Update();
    // Fitted at every update, so the pages on show follow a viewport that changes size while the
    // pager is open.
    for (const auto& shown : _TKListView->GetShowWingItems())
        if (shown.item) FitPage(*shown.item);
}

void DetailView::Localization() {
    VessikBaseUIForm::Localization();
    // This may run before there is a page to show, in which case `RefreshView` returns at once.
    RefreshView();
}

// Whether the page comes back to its own picture or not, the picture was let go when the page was hidden.
void DetailView::RenderPage(ScrollListItem<AlbumData>& page, const AlbumData& slot, bool /*isFresh*/) {
    FitPage(page);
    page.GetNode().Get<DetailItem>().SetData(slot.picId);
}

void DetailView::FitPage(ScrollListItem<AlbumData>& page) const {
    const Vec2 view = _TKScroll->Viewport().Size();
    page.SetWidth(view.x);
    page.SetHeight(view.y);
}

// Only the ids of `first` count: the caller's copy may be older than the last like.
void DetailView::SetData(const AlbumData& first) {
    std::vector<AlbumData> slots = GameEntry::Album->GetGroupAlbumDataForGroupID(first.girlId);
    // With nothing earned there is no page to arrive at, so `Current` stays null and the buttons
    // do nothing.
    if (slots.empty()) return;
    const auto found = std::ranges::find(slots, first.picId, &AlbumData::picId);
    // Falls back to the first page if the picture is not among the earned ones. In a list of 101,
    // 205 and 309, asking for 205 gives index 1, and asking for 400 gives 0.
    const int index = found == slots.end() ? 0 : static_cast<int>(found - slots.begin());
    _TKListView->Clear();
    _TKListView->AddRange(std::move(slots));
    _TKListView->ScrollToItem(index);
    // Called directly, so the controls match the chosen page at once without waiting for the
    // turner.
    OnArrived(index);
}

void DetailView::OnArrived(int index) {
    _currentIndex = index;
    RefreshView();
}

void DetailView::RefreshView() {
    const AlbumData* slot = Current();
    if (!slot) return;
    // Asked of the level component rather than read from `isUnlockPic`, which was copied when the
    // list was filled and does not change after a purchase.
    const bool isPictureLocked = !GameEntry::Level->GetUnlockNormalPic(slot->picId);
    _objPicLock->SetActive(isPictureLocked);
    _objBottomTip->SetActive(isPictureLocked);
    _objVideoBtn->SetActive(slot->isHaveVideo);
    _objVideoLock->SetActive(!GameEntry::Level->GetUnlockVideo(slot->picId));
    _txtGirlName->SetText(Localized(GameEntry::Girls->GirlsDataDic().At(slot->girlId).GirlName));
    RefreshLike(slot->isLike);
    // Covers the neighbouring pages that the list has made too, not just the current one; entries
    // without an item are skipped.
    for (const auto& shown : _TKListView->GetShowWingItems())
        if (shown.item) shown.item->GetNode().Get<DetailItem>().RefreshMark();
    // Each refresh brings the controls back to full view, so the result of a press or a page turn
    // can be seen before they fade.
    _otherUI->Restart();
}

void DetailView::RefreshLike(bool isLike) {
    _imgLike->SetColor(isLike ? LikedColor : UnlikedColor);
    _txtLike->SetText(Localized(isLike ? "UI/Cancel" : "UI/Like"));
}

void DetailView::OnHideUIEvent() {
    _otherUI->Restart();
}

void DetailView::OnLikeBtnClick() {
    AlbumData* slot = Current();
    if (!slot) return;
    // The list's copy is changed along with the album's record. Otherwise the heart would go back
    // to its old state at the next refresh, which reads `isLike` from this copy.
    slot->isLike = !slot->isLike;
    GameEntry::Album->SetLikeState(slot->picId, slot->girlId, slot->isLike);
    RefreshView();
}

void DetailView::OnDownLoadImgBtnClick() {
    // The unlock may come after the player has turned the page or closed the pager. `RefreshView`
    // therefore looks up the current slot again, and does nothing if there is none.
    if (const AlbumData* slot = Current()) AlbumSaving::SavePicture(slot->picId, {this, &DetailView::RefreshView});
}

void DetailView::OnDownLoadVideBtnClick() {
    if (const AlbumData* slot = Current()) AlbumSaving::SaveVideo(*slot, {this, &DetailView::RefreshView});
}

void DetailView::PlayVideoBtnClick() {
    const AlbumData* slot = Current();
    if (!slot) return;
    // Worked out at the press, so a video that has just been paid for plays without the watermark.
    const bool isLocked = !GameEntry::Level->GetUnlockVideo(slot->picId);
    UIExtension::OpenUIForm(UIFormId::AlbumPreVideoView, AlbumPreVideoData{slot->picId, slot->VideoSuffix, isLocked});
}

}  // namespace keepsake

/*
 * Offers one bundle and grants it along one of two paths. Gold goes straight to
 * `TryBuyPropItemInGaming`. Videos and tickets go through `VideoOffer` and both end in an
 * `AdRewardCompleteEventArgs`, whose handler counts down and grants the bundle when no video is
 * left. The subscription and the pause made in `OnOpen` are undone in `OnClose`.
 */
#include "game/gaming/dialogs/GameBuyPropItemView.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/enums/UIFormId.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/data/rows/MatchRows.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/boosters/RewardTypeUtility.h"
#include "game/gaming/dialogs/MatchPause.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/shell/topbar/TopContainer.h"
#include "game/store/VideoOffer.h"
#include "game/store/shortage/CurrencyShortageData.h"
#include "runtime/events/EventComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

// The reports have the first two boosters the other way round.
int TicketScene(PropItemType type) {
    if (type == PropItemType::Draw) return 2;
    return type == PropItemType::Shuffle ? 1 : static_cast<int>(type);
}

// `OnAdRewardComplete` lets only this scene through, so the two must name the same one.
void AnnounceVideo() {
    GameEntry::Event->Fire(AdRewardCompleteEventArgs{AdVideoScene::GameBuyPropItemView});
}

// The tables are all looked up by the booster's number, and the row is used unchecked, so a
// booster offered here needs a row in each of them.
template <class Row>
const Row& RowOf(PropItemType type) {
    return GameEntry::DataTable->GetTable<Row>().At(static_cast<int>(type));
}

}  // namespace

KEEPSAKE_SCRIPT(GameBuyPropItemView);

void GameBuyPropItemView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_topContainer", _topContainer);
    layout.Field("_txtName", _txtName);
    layout.Field("_txtDesc", _txtDesc);
    layout.Field("_txtPrice", _txtPrice);
    layout.Field("_txtCount", _txtCount);
    layout.Field("_txtVideos", _txtVideos);
    layout.Field("_propIcon", _icon);
    layout.Action("OnGoldBuyClick", &GameBuyPropItemView::OnGoldBuyClick);
    layout.Action("OnVideoBuyClick", &GameBuyPropItemView::OnVideoBuyClick);
}

void GameBuyPropItemView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _topContainer->OnOpen();
    _itemType = UserDataOr(userData, PropItemType::Draw);
    const auto& booster = RowOf<CorvanePropItemInfo>(_itemType);
    const auto& bundle = RowOf<CorvaneGoldShopInfo>(_itemType);
    _itemCount = bundle.Itenum;
    _itemPrice = bundle.Value;
    // Read afresh at each opening, so videos watched before the dialog was closed early do not
    // count towards the next bundle.
    _adsCount = RowOf<CorvaneInGameShopInfo>(_itemType).VideoCount;

    _icon->SetSpriteName("Common/" + booster.Icon);
    _txtName->SetKey(booster.Name);
    _txtDesc->SetKey(booster.Text);
    _txtCount->SetText(Format("X{0}", _itemCount));
    _txtPrice->SetText(std::to_string(_itemPrice));
    ShowVideosLeft();

    GameEntry::Event->Subscribe(this, &GameBuyPropItemView::OnAdRewardComplete);
    // Comes last because it may close the dialog: by then the container is open and the
    // subscription made, which `OnClose` undoes.
    PauseMatchFor(*this);
}

void GameBuyPropItemView::OnClose(bool isShutdown, const std::any& userData) {
    // On a shutdown the match, the events and the container are left alone, and only the base
    // class does its part.
    if (!isShutdown) {
        GameEntry::Gaming->ResumeGame();
        GameEntry::Event->UnsubscribeAll(this);
        _topContainer->OnClose();
    }
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void GameBuyPropItemView::ShowVideosLeft() {
    _txtVideos->SetText(_adsCount > 1 ? Localized("Match/WatchVideos", _adsCount) : Localized("Match/WatchVideo"));
}

void GameBuyPropItemView::OnGoldBuyClick() {
    // `TryBuyPropItemInGaming` would just return when gold is short. Testing here lets the
    // shortage form open instead, and this dialog stays open for another try.
    if (GameEntry::Currency->Get(CurrencyType::Gold) < _itemPrice) {
        UIExtension::OpenUIForm(UIFormId::CurrencyShortageView, CurrencyShortageData{CurrencyType::Gold, _itemPrice});
        return;
    }
    GameEntry::PropItem->TryBuyPropItemInGaming(_itemType);
    Close();
}

void GameBuyPropItemView::OnVideoBuyClick() {
    // A spent ticket has no ad to report, so it goes directly to `AnnounceVideo`, while a watched
    // video passes through `OnVideoWatched`.
    VideoOffer{.ticketScene = TicketScene(_itemType),
               .onWatched = {this, &GameBuyPropItemView::OnVideoWatched},
               .onTicketSpent = AnnounceVideo}
        .Present();
}

void GameBuyPropItemView::OnVideoWatched(const CorvaneAdData& ad) {
    AnnounceVideo();
    GameEntry::Analytics->OnShuShuAdRewardShowEvent(Constant::AnalyticsID::ADREWARDSHOW, static_cast<int>(_itemType),
                                                    ad);
}

void GameBuyPropItemView::OnAdRewardComplete(const AdRewardCompleteEventArgs& event) {
    // Other places can fire the same event for their own videos, and those must not count here.
    if (event.adVideoScene != AdVideoScene::GameBuyPropItemView) return;
    // Counts first and tests afterwards: starting from 3, the first two events show 2 and 1 left,
    // and the third reaches 0 and grants the bundle. A table value of 0 also takes one event, as
    // it becomes -1.
    if (--_adsCount > 0) return ShowVideosLeft();
    GameEntry::PropItem->AddPropItemCount(_itemType, _itemCount, Constant::AnalyticsParamValue::GetType_AD);
    GameEntry::Reward->ShowRewardView(RewardTypeUtility::GetRewardTypeByPropItemType(_itemType), _itemCount);
    Close();
}

}  // namespace keepsake

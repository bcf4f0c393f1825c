/*
 * Builds the list of looks that the form tests walk through. Small builders make a case from a
 * form and its argument, a home tab or a button press, and some wrap another case, so that longer
 * paths grow out of shorter ones. Building a case opens nothing: the work waits in its `show`
 * function until a test calls it with a game. MakeRegularPlayer prepares the player before the
 * first case. The groups are joined with the matches last, because those cases enter a match and
 * stay in it.
 */
#include "tests/system/forms/FormCases.h"

#include "game/data/constants/SettingKeys.h"
#include "game/data/events/MatchEvents.h"
#include "game/gaming/dialogs/AdTicketChoiceData.h"
#include "game/gaming/dialogs/DifficultyDialogViewData.h"
#include "game/gaming/guide/LevelGuideView.h"
#include "game/gaming/guide/PropGuideView.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchResults.h"
#include "game/girls/album/AlbumData.h"
#include "game/girls/gifts/upgrade/GiftUpgradeViewData.h"
#include "game/girls/level/ExpComponent.h"
#include "game/girls/media/DownLoadingViewData.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/offers/cards/MonthlyCardData.h"
#include "game/shell/main/MainView.h"
#include "game/shell/notices/MessageView.h"
#include "game/shell/prompts/GameUpdateView.h"
#include "game/shell/rewards/CommonRewardView.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "game/store/coupons/CouponGainView.h"
#include "game/store/prizes/PrizeOpenView.h"
#include "game/store/shop/ShopView.h"
#include "game/store/shortage/CurrencyShortageData.h"
#include "runtime/events/EventComponent.h"
#include "tests/driver/MatchPlayer.h"
#include "tests/game/offers/PacksGame.h"

namespace keepsake {

namespace {

using Id = UIFormId;
using Cases = std::vector<FormCase>;
using Show = std::function<void(PacksGame&)>;
namespace Key = Constant::Setting;

// The argument is captured by copy, so a case can be copied, wrapped by other builders and shown
// more than once.
FormCase Opened(Id form, std::any argument = {}, std::string variant = {}, double settleSeconds = 0.6) {
    return {form, std::move(variant), [=](PacksGame&) { UIExtension::OpenUIForm(form, argument); }, settleSeconds};
}

// The tab says what to open and the form says what to wait for. They need not match: MainView is
// reached through the Home tab.
FormCase Tab(Id form, HomeTabType tab) {
    return {form, {}, [=](PacksGame&) { MainView::OpenTabView(tab); }};
}

// Keeps the form, variant and settling time of `shown` and puts a step in front of its `show`.
FormCase After(const Show& preparation, FormCase shown) {
    // The old function is copied into the closure before the assignment replaces it; calling
    // shown.show from inside would make the closure depend on itself.
    shown.show = [=, show = shown.show](PacksGame& game) {
        preparation(game);
        show(game);
    };
    return shown;
}

/// Goes on from another case by pressing one of its buttons.
FormCase Tapped(const FormCase& from, std::string action, Id form, std::string variant = {}) {
    // The first form gets its own settling time before the press, so that its entrance has ended
    // and the button can be used. The new case does not inherit that time and has the default of
    // 0.6 seconds.
    return {form, std::move(variant), [=](PacksGame& game) {
                from.show(game);
                game.Wait(from.settleSeconds);
                game.Press(action);
            }};
}

// Match cases share one match: the first to run starts it, and the others find GamingView open and
// return at once.
void EnterMatch(PacksGame& game) {
    if (game.IsOpen(Id::GamingView)) return;
    GameEntry::Level->EnterLevel(1, 1, 2);
    MatchPlayer player(game);
    player.AwaitBoard();
    // Three triples and a partly filled bar make the match look played rather than fresh.
    for (int triple = 0; triple < 3; ++triple) player.PlayTriple();
    player.FillBar(3);
}

// Forms that belong to no other group. CommonRewardView appears twice, with one reward and with
// ten, and the longer list gets 1.5 seconds to settle. MessageView is opened through its own
// function, not by form id.
Cases ShellCases() {
    return {
        Tab(Id::HomeView, HomeTabType::Home),
        Tab(Id::MainView, HomeTabType::Home),
        Opened(Id::SettingView),
        Opened(Id::LanguageView),
        Opened(Id::RedeemCodeView),
        Opened(Id::FeedBackView),
        Opened(Id::GenderView),
        Opened(Id::GameUpdateView, GameUpdateViewData{0, "https://keepsake.example"}),
        Opened(Id::DisconnectionNetworkView),
        Opened(Id::ZBView),
        Opened(Id::GMView),
        Opened(Id::CheckVideoView),
        {Id::MessageView, {}, [](PacksGame&) { MessageView::ShowMessage("UI/warn4"); }, 0.4},
        Opened(Id::CommonRewardView, CommonRewardData{{1}, {250}}, "one"),
        Opened(Id::CommonRewardView,
               CommonRewardData{{1, 2, 3, 4, 7, 8, 9, 10, 12, 14}, {12000, 30, 2, 36, 1, 2, 3, 4, 5, 1}}, "ten", 1.5),
    };
}

Cases StoreCases() {
    // Three pages of one form: without variants their names, and so their pictures, would be the
    // same.
    const auto shopAt = [](int index, std::string variant) {
        return FormCase{Id::ShopView, std::move(variant), [=](PacksGame&) { MainView::OpenShopViewByIndex(index); }};
    };
    return {
        shopAt(ShopView::StoreIndex, "store"),
        shopAt(ShopView::MonthlyCardIndex, "cards"),
        shopAt(ShopView::PrizeIndex, "chests"),
        Opened(Id::ShopWindowView, CurrencyType::Gold),
        Opened(Id::CurrencyShortageView, CurrencyShortageData{CurrencyType::Gold, 20000}, "gold"),
        Opened(Id::CurrencyShortageView, CurrencyShortageData{CurrencyType::Gem, 400}, "gems"),
        Opened(Id::NoviceGiftView),
        Opened(Id::IAPLoadingView),
        Opened(Id::CouponGainView, CouponGainData{{2, 3}}),
        Opened(Id::PrizeRuleView, PrizeType::Gold),
        Opened(Id::PrizeOpenView, PrizeOpenUIData{PrizeType::Silver}, {}, 1.5),
        Opened(Id::ReserveGoldView),
    };
}

// The pack is pushed before LimitPackView opens, and the variant is the name of its type, which
// keeps the names of these cases apart.
FormCase PushedPack(LimitPackType type, int order) {
    const auto push = [=](PacksGame& game) {
        LimitPackData pack = game.GoldPack(1200, 12, order);
        // The type travels as its number in text, so the value 3 becomes "3".
        pack.package_type = std::to_string(static_cast<int>(type));
        pack.reward.insert(pack.reward.end(), {{RewardType::Gift, 36}, {RewardType::Girl, 3}, {RewardType::Magic, 5}});
        game.PushPack(pack);
    };
    return After(push, Opened(Id::LimitPackView, {}, std::string(EnumName(type))));
}

Cases OfferCases() {
    // Tapping from a form to the same form shows another of its tabs, so those cases carry a
    // variant.
    Cases cases{
        Opened(Id::SigninView),
        Tapped(Opened(Id::SigninView), "OnTotalTabClick", Id::SigninView, "milestones"),
        Opened(Id::AdBenefitView),
        Tapped(Opened(Id::AdBenefitView), "OnWeeklyTabClick", Id::AdBenefitView, "weekly"),
        Tab(Id::MonthlyCardView, HomeTabType::Vip),
        Opened(Id::MonthlyCardDialogView),
        Opened(Id::MonthCardRuleView, MonthCardRuleViewData{MonthCardRuleType::Season}),
        Opened(Id::LinkPackView),
        Opened(Id::DailyPackView),
        Opened(Id::ThreeDayPackView),
        Opened(Id::FiveDayPackView),
        Tapped(Opened(Id::FiveDayPackView), "OnTipClick", Id::FiveDayPackView, "tip"),
        Opened(Id::LevelGiftView),
        {Id::FailLimitPackView, {}, [](PacksGame&) { GameEntry::FailLimitPack->OfferAfterLoss(); }},
    };
    // Lowered before each use: the first pack gets 99, the next 98, so no two packs share an
    // order.
    int order = 100;
    // Goes through the enum itself, so a new pack type gets a case without a change here.
    for (const LimitPackType type : EnumValues<LimitPackType>())
        if (type != LimitPackType::CouponPack) cases.push_back(PushedPack(type, --order));
    return cases;
}

Cases CollectionCases() {
    // Each path is replayed from its start. DetailView, for example, opens the Photo tab, waits
    // 0.6 seconds, presses OnEnterBtnClick, waits again and presses OnSlotClick.
    const FormCase gifts = Tab(Id::GiftView, HomeTabType::Gift), album = Tab(Id::AlbumView, HomeTabType::Photo);
    const FormCase chapters = Tapped(album, "OnEnterBtnClick", Id::AlbumContentView);
    // The player normally counts as having finished this guide. Without the key, opening the gift
    // tab brings the guide up.
    const auto forgetGuide = [](PacksGame& game) { game.Settings().Remove(Key::GiftFirstItemGuideCompletedKey); };
    // Nothing here opens the guide directly: the case shows the gift tab and expects the guide's
    // form, with 2.5 seconds to settle.
    const FormCase guide = After(forgetGuide, {Id::GiftUpgradeGuideView, {}, gifts.show, 2.5});
    return {
        gifts,
        After(gifts.show, Opened(Id::GiftUpgradeView, GiftUpgradeViewData{1, 0})),
        Tapped(gifts, "OnBatchUpgradeBtnClick", Id::GiftBatchUpgradeView),
        guide,
        Tapped(guide, "OnCloseBtnClick", Id::CommonGuideView),
        album,
        chapters,
        Tapped(chapters, "OnSlotClick", Id::DetailView),
        Opened(Id::AlbumPreVideoView, AlbumPreVideoData{1011, "StoryFinish", true}, {}, 2),
        Opened(Id::DownLoadingView, DownLoadingViewData{}),
        Opened(Id::DifficultyDialogView, DifficultyDialogViewData{.ShowMenu = true}),
        // The list of friends stays open, so it is the last at home.
        Tapped(Tab(Id::HomeView, HomeTabType::Home), "OnTabOpenButtonClick", Id::HomeView, "friends"),
    };
}

// The victory case must stay last, because it finishes the match that the others are shown in.
Cases MatchCases() {
    const auto pointAtTile = [](PacksGame&) {
        // Needs a board with a move left: value() throws when there is none.
        const Ref<Node> tile = MatchPlayer::BestMove().value().node;
        UIExtension::OpenUIForm(Id::LevelGuideView, LevelGuideViewData{tile, "Tutorial/Novice/Text1"});
    };
    // Completes levels until none follows, then waits for the victory form.
    const auto win = [](PacksGame& game) {
        while (GameEntry::Gaming->IsHaveNextLevel()) GameEntry::Gaming->GMCompleteLevel();
        game.Until(Id::GameVictoryView);
    };
    // GamingView's own step is empty because EnterMatch, added below, already brings that form up.
    Cases cases{
        {Id::GamingView, {}, [](PacksGame&) {}},
        Opened(Id::GamePauseView),
        Opened(Id::SetVoiceView),
        {Id::LevelGuideView, {}, pointAtTile},
        Opened(Id::PropGuideView, PropGuideViewData{PropItemType::Star, "Item/Star", "Item/Star/Text"}, {}, 1.5),
        Opened(Id::GameBuyPropItemView, PropItemType::Magic),
        Opened(Id::AdTicketChoiceView, AdTicketChoiceData{}),
        Opened(Id::GameReviveView, GameReviveViewData{20, true}, "video"),
        Opened(Id::GameReviveView, GameReviveViewData{20, false}, "gold"),
        Opened(Id::GameFailView,
               GameFailViewData{.addGold = 35, .addExp = 4, .girlId = 1, .CurGiftValue = 52, .NeedGiftValue = 80}, {},
               2),
        {Id::GameVictoryView, {}, win, 4},
    };
    // Wrapping every case lets any of them start from the home screen, not just the first.
    for (FormCase& one : cases) one = After(EnterMatch, one);
    return cases;
}

}  // namespace

// ShopView with the variant "store" is "ShopView-store"; without a variant the form's name stands
// alone. The name labels failures and names the picture file.
std::string FormCase::Name() const {
    return std::string(EnumName(form)) + (variant.empty() ? "" : "-" + variant);
}

// Works through the game's own settings and components and leaves it restarted, so references to
// the old run's objects should not be kept across this call.
void MakeRegularPlayer(PacksGame& game) {
    for (int booster = 1; booster <= 4; ++booster) {
        game.Settings().SetBool(Format(Key::PropItemUnlockKey, booster), true);
        // Boosters 1 to 4 get 3, 2, 1 and 0 pieces, so the empty state is on show too.
        game.Settings().SetInt(Format(Key::PropItemDataKey, booster), 4 - booster);
    }
    game.Settings().SetBool(Format(Key::GirlsStoryOpeningPlayedKey, 1, 2), true);
    for (const int grade : {1, 2, 3}) {
        GameEntry::Girls->GetGirlGradePictureID(1, 1, grade);
        GameEntry::Event->FireNow(GradeFinishEventArgs{1, 1, grade, 3});
    }
    GameEntry::Exp->AddExp(130);
    // Added to what the player already has, so these are not necessarily the totals on screen.
    GameEntry::Currency->Add(CurrencyType::Gold, 12480);
    GameEntry::Currency->Add(CurrencyType::Gem, 365);
    GameEntry::Reward->AddNoAdsTicketCount(2);
    GameEntry::ReserveGold->SetReserveGoldNum(120, false);
    game.Wait(5);  // The pictures arrive.
    // Comes after the wait and after all the changes, so the cases begin in a game that starts
    // with them in place.
    game.Restart();
}

// The order matters: cases that need the home screen must come before the matches. Each call
// builds a new list, which is cheap because the cases only hold functions.
std::vector<FormCase> FormCases() {
    Cases all;
    for (const Cases& some : {ShellCases(), StoreCases(), OfferCases(), CollectionCases(), MatchCases()})
        all.insert(all.end(), some.begin(), some.end());
    return all;
}

}  // namespace keepsake

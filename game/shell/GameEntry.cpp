/*
 * Fills the static slots through which the game reaches its components, then reacts to frames,
 * pausing and quitting. Start fills the framework's slots and then the game's before it opens the
 * platform's entry points, so code run from there finds them assigned. After that, Update offers
 * queued analytics events at intervals, and OnApplicationPause holds it back through a shared
 * flag.
 */
#include "game/shell/GameEntry.h"

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "engine/media/Audio.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDictionaryData.h"
#include "framework/foundation/CorvaneLogHelper.h"
#include "framework/foundation/CorvaneTimeUtils.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneConstant.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/guide/GuideComponent.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/album/AlbumComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/level/ExpComponent.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/offers/cards/MonthlyCardComponent.h"
#include "game/offers/chain/LinkPackComponent.h"
#include "game/offers/daily/DailyPackComponent.h"
#include "game/offers/fail/FailLimitPackComponent.h"
#include "game/offers/ladder/AdBenefitComponent.h"
#include "game/offers/pushed/LimitPackComponent.h"
#include "game/offers/signin/SigninComponent.h"
#include "game/offers/starter/CommercialPackComponent.h"
#include "game/platform/AdComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/CorvaneBuiltinDataComponent.h"
#include "game/shell/forms/ResponseKeyComponent.h"
#include "game/shell/home/HomeComponent.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "game/store/coupons/CouponComponent.h"
#include "game/store/prizes/PrizeComponent.h"
#include "game/store/purchases/IAPComponent.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/core/BaseComponent.h"
#include "runtime/core/Components.h"
#include "runtime/core/DataNodeComponent.h"
#include "runtime/core/DebuggerComponent.h"
#include "runtime/core/ReservedComponents.h"
#include "runtime/entities/EntityComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/localization/LocalizationComponent.h"
#include "runtime/procedures/ProcedureComponent.h"
#include "runtime/resources/ResourceComponent.h"
#include "runtime/scenes/SceneComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/sound/SoundComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "runtime/ui/UIComponent.h"
#include "runtime/web/DownloadComponent.h"
#include "runtime/web/WebRequestComponent.h"

namespace keepsake {

namespace {

constexpr int FramesPerSecond = 60;
constexpr double SingularRetrySeconds = 5;

// Owns the analytics object; GameEntry::Analytics only points to it, so this holder has to outlive
// every use of that slot.
PerRun<std::unique_ptr<DurezAnalytics>> analytics;

// The declared type of each slot decides which component is looked up, so a new slot needs only to
// be named in a call. The fold assigns from left to right.
template <class... Kinds>
void Fill(Ref<Kinds>&... slots) {
    ((slots = Components::Find<Kinds>()), ...);
}

}  // namespace

KEEPSAKE_SCRIPT(GameEntry);

// Reads the Gaming slot without a test, so it may be called only after Start has filled the slots.
bool GameEntry::IsMatchOnScreen() {
    return Gaming->IsGameScene();
}

// The order matters: Platform is empty until FillFrameworkSlots has run, and the test in the last
// line would then skip the entry points.
void GameEntry::Start() {
    FillFrameworkSlots();
    FillGameSlots();
    CorvaneLogHelper::LogMessageReceived();
    Device::SetTargetFrameRate(FramesPerSecond);
    if (Platform) Platform->OpenEntryPoints();
}

void GameEntry::FillFrameworkSlots() {
    Fill(Base, DataNode, DataTable, Debugger, Download, Entity, Event, Fsm, Localization, Network, ObjectPool,
         Procedure, Resource, Scene, Setting, Sound, UI, WebRequest, Config);
    Fill(CorvaneConfig, BuiltinData);

    // This class's Platform hides the base's slot of the same name, and the two are separate
    // variables. Both are filled here; with only the first, code that goes through the base would
    // find its own slot empty.
    Fill(Platform, CorvaneGameEntryBase::Platform);

    // The main camera's slot takes the node that bears this script, and the two paths start from
    // that node. Renaming or moving a node on these paths in the layout means changing them here
    // too.
    MainCamera = GetNode();
    UICamera = GetNode().FindChild("Builtin/UI/UICamera");
    CanvasScaler = GetNode().FindChild("Builtin/UI/UI Form Instances");
}

void GameEntry::FillGameSlots() {
    *analytics = DurezAnalytics::Create();
    // Unlike the slots below, this one is not looked up among the components: the object is
    // created here, and the slot gets a plain pointer without ownership.
    Analytics = analytics->get();

    Fill(Gaming);

    Fill(Currency);

    Fill(Shop);

    Fill(Reward);

    Fill(Ad);

    Fill(AdBenefit);

    Fill(Level);

    Fill(Album);

    Fill(PropItem);

    Fill(Guide);

    Fill(Picture);

    Fill(ResponseKey);

    Fill(Home);

    Fill(Signin);

    Fill(Gift);

    Fill(ReserveGold);

    Fill(Exp);

    Fill(Girls);

    Fill(Prize);

    Fill(Time);

    Fill(LinkPack);

    Fill(DailyPack);

    Fill(FailLimitPack);

    Fill(CommercialPack);

    Fill(LimitPack);

    Fill(Coupon);

    Fill(IAP);

    Fill(MonthlyCard);
}

// Attribution events that the phone side has not accepted yet are offered again.
void GameEntry::Update() {
    // The next retry time starts at 0, so the first frame with analytics may pass at once. A pass
    // at 12 seconds sets it to 17, and the frames before that return here.
    if (_singularPaused || !Analytics || Clock::RealTime() < _singularNextRetry) return;
    // Set before the bridge is asked, so a missing bridge also waits the full five seconds instead
    // of being asked again each frame.
    _singularNextRetry = Clock::RealTime() + SingularRetrySeconds;
    if (Platform->HasBridge()) Analytics->FlushSingularEvents();
}

void GameEntry::OnApplicationPause(bool paused) {
    // Stops the retries in Update while paused. The retry time is left alone, so if it has passed
    // meanwhile, the first update after resuming goes ahead.
    _singularPaused = paused;
    Audio::Current().SetPaused(paused);
}

void GameEntry::OnApplicationQuit() {
    // Quitting before the dictionary data exists records nothing; otherwise the current time is
    // stored under OffLineData.
    if (!CorvaneDictionaryData::Exists()) return;
    CorvaneDictionaryData::Instance().SetValue(CorvaneConstant::Player::OffLineData,
                                               CorvaneTimeUtils::CurrentTime(true));
}

}  // namespace keepsake

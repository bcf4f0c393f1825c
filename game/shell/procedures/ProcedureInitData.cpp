/*
 * Sets up the game's components in one fixed order, then tells the platform side that the data is
 * ready, then moves on to ProcedureMain. All the Init calls run under a single guard, so one
 * failure ends the whole step with a notice and no change of state. The last move is made either
 * directly, when the network is reachable, or by the callback handed to the disconnection form.
 */
#include "game/shell/procedures/ProcedureInitData.h"

#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/scene/Scripts.h"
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
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/home/HomeComponent.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/procedures/ProcedureMain.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "game/store/coupons/CouponComponent.h"
#include "game/store/prizes/PrizeComponent.h"
#include "game/store/purchases/IAPComponent.h"
#include "game/store/shop/ShopComponent.h"

namespace keepsake {

namespace {

// The order matters: each may read those before it.
void InitComponents() {
    // A component that reads another's data in its Init has to stay below it, so a new one goes
    // after the last component it depends on.
    GameEntry::Exp->Init();

    GameEntry::Picture->Init();

    GameEntry::Girls->Init();

    GameEntry::Shop->Init();

    GameEntry::Level->Init();

    GameEntry::Gaming->Init();

    GameEntry::PropItem->Init();

    GameEntry::MonthlyCard->Init();

    GameEntry::Album->Init();

    GameEntry::Signin->Init();

    GameEntry::Gift->Init();

    GameEntry::Home->Init();

    GameEntry::Prize->Init();

    GameEntry::Guide->Init();

    GameEntry::DailyPack->Init();

    GameEntry::LinkPack->Init();

    GameEntry::FailLimitPack->Init();

    GameEntry::CommercialPack->Init();

    GameEntry::LimitPack->Init();

    GameEntry::Coupon->Init();

    GameEntry::ReserveGold->Init();

    GameEntry::IAP->Init();

    GameEntry::Time->Init();

    GameEntry::AdBenefit->Init();
}

}  // namespace

KEEPSAKE_SCRIPT(ProcedureInitData);

void ProcedureInitData::OnEnter() {
    // Playing on with half the data could overwrite the rest.
    if (!Guarded(InitComponents)) return LoadingView::ShowNotice(StartupNotice::DamagedSave);
    // Reached only when InitComponents has come through as a whole, so the platform side is never
    // told of data that is half read.
    GameEntry::Platform->DataInitialized();
    if (Network::IsReachable()) return EnterMain();
    // The form gets EnterMain as its argument, so this procedure stays current until the form
    // calls it.
    UIExtension::OpenUIForm(UIFormId::DisconnectionNetworkView, Callback<>(this, &ProcedureInitData::EnterMain));
}

void ProcedureInitData::EnterMain() {
    ChangeState<ProcedureMain>();
}

}  // namespace keepsake

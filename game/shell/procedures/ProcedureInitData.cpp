#include "game/shell/procedures/ProcedureInitData.h"

#include "engine/net/Network.h"
#include "engine/scene/Scripts.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/procedures/ProcedureMain.h"
#include "game/shell/time/TimeComponent.h"

namespace keepsake {

namespace {

// The order matters: each may read those before it.
void InitComponents() {
    // TODO(ExpComponent): GameEntry::Exp->Init();

    // TODO(PictureComponent): GameEntry::Picture->Init();

    // TODO(GirlsComponent): GameEntry::Girls->Init();

    // TODO(ShopComponent): GameEntry::Shop->Init();

    // TODO(LevelComponent): GameEntry::Level->Init();

    // TODO(GamingComponent): GameEntry::Gaming->Init();

    // TODO(PropItemComponent): GameEntry::PropItem->Init();

    // TODO(MonthlyCardComponent): GameEntry::MonthlyCard->Init();

    // TODO(AlbumComponent): GameEntry::Album->Init();

    // TODO(SigninComponent): GameEntry::Signin->Init();

    // TODO(GiftComponent): GameEntry::Gift->Init();

    // TODO(HomeComponent): GameEntry::Home->Init();

    // TODO(PrizeComponent): GameEntry::Prize->Init();

    // TODO(GuideComponent): GameEntry::Guide->Init();

    // TODO(DailyPackComponent): GameEntry::DailyPack->Init();

    // TODO(LinkPackComponent): GameEntry::LinkPack->Init();

    // TODO(FailLimitPackComponent): GameEntry::FailLimitPack->Init();

    // TODO(CommercialPackComponent): GameEntry::CommercialPack->Init();

    // TODO(LimitPackComponent): GameEntry::LimitPack->Init();

    // TODO(CouponComponent): GameEntry::Coupon->Init();

    // TODO(ReserveGoldCompent): GameEntry::ReserveGold->Init();

    // TODO(IAPComponent): GameEntry::IAP->Init();

    GameEntry::Time->Init();

    // TODO(AdBenefitComponent): GameEntry::AdBenefit->Init();
}

}  // namespace

KEEPSAKE_SCRIPT(ProcedureInitData);

void ProcedureInitData::OnEnter() {
    InitComponents();
    if (Network::IsReachable()) return EnterMain();
    UIExtension::OpenUIForm(UIFormId::DisconnectionNetworkView, Callback<>(this, &ProcedureInitData::EnterMain));
}

void ProcedureInitData::EnterMain() {
    ChangeState<ProcedureMain>();
}

}  // namespace keepsake

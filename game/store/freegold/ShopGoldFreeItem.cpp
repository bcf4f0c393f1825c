/*
 * Shows a fixed amount and, on a click, presents the same offer as the counted cell does. Claim
 * serves as both the video and the ticket callback, so the two ways of paying grant and announce
 * the reward alike.
 */
#include "game/store/freegold/ShopGoldFreeItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/Constant.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/store/freegold/FreeGold.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

// The first amount of the day's scale, whatever has been claimed already.
constexpr int Amount = Constant::Shop::FreeGoldCount.front();
constexpr int ReportedScene = 8;

}  // namespace

KEEPSAKE_SCRIPT(ShopGoldFreeItem);

void ShopGoldFreeItem::Bind(Binder& layout) {
    layout.Value("isGem", _isGem);
    layout.Field("txtGold", _txtGold);
    layout.Action("OnClick", &ShopGoldFreeItem::OnClick);
}

void ShopGoldFreeItem::Start() {
    _txtGold->SetText(ToString(Amount));
}

void ShopGoldFreeItem::OnClick() {
    FreeGoldOffer({this, &ShopGoldFreeItem::Claim}, {this, &ShopGoldFreeItem::Claim}).Present();
}

// The layout's isGem changes only the currency; the number is the same for gems and gold.
void ShopGoldFreeItem::Claim() {
    const RewardType type = _isGem ? RewardType::Gem : RewardType::Gold;
    GameEntry::Reward->Get(type, Amount, ReportedScene, 0, -1, "0");
    GameEntry::Reward->ShowRewardView(type, Amount);
    GameEntry::Event->Fire(AdRewardCompleteEventArgs{AdVideoScene::ShopFreeGold});
}

}  // namespace keepsake

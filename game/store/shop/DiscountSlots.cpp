/*
 * Picks one offer a day for each group and counts what is bought. TodaysOffer first lets a new day
 * redraw all groups, then looks for the stored pick and draws again if none fits. The picks, the
 * counts and the day of the last redraw live in the settings, so the const methods write there
 * too.
 */
#include "game/store/shop/DiscountSlots.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/data/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/DayValue.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {
namespace {

// Needs at least one offer. With weights 10, 30 and 60, a roll of 35 passes 10 and stops at 40,
// the second offer. If the weights add up to nothing, the first offer is taken.
const GoldShopInfo& DrawByWeight(const std::vector<GoldShopInfo>& offers) {
    int total = 0;
    for (const GoldShopInfo& offer : offers) total = SaturatingAdd(total, offer.Probability);
    if (total <= 0) return offers.front();

    const int roll = Random::Range(0, total);
    int reached = 0;
    for (const GoldShopInfo& offer : offers) {
        reached = SaturatingAdd(reached, offer.Probability);
        if (reached > roll) return offer;
    }
    return offers.back();
}

std::string PickKey(int groupId) {
    return Format(Constant::Shop::ShopDailySlotSelectedKey, groupId);
}

std::string CountKey(int groupId) {
    return Format(Constant::Shop::ShopFreePropDailyKey, groupId);
}

}  // namespace

void DiscountSlots::EnsureDailyDiscountShopRefreshed() const {
    // Without network time the day is not known for certain, so no redraw is made here.
    if (!GameEntry::Time->IsNetTime()) return;
    const std::string today = DayValue::Today();
    if (GameEntry::Setting->GetString(Constant::Shop::ShopDailySlotRefreshDayKey) == today) return;

    for (const auto& [groupId, offers] : _groups) RefreshDailyDiscountShopGroup(groupId);
    // Written last, so that a redraw cut short is made again at the next call.
    GameEntry::Setting->SetString(Constant::Shop::ShopDailySlotRefreshDayKey, today);
}

const GoldShopInfo* DiscountSlots::TodaysOffer(int groupId) const {
    EnsureDailyDiscountShopRefreshed();
    const std::vector<GoldShopInfo>* offers = _groups.Find(groupId);
    if (!offers) return nullptr;

    const std::optional<int> picked = DayValue::Read(PickKey(groupId));
    // A missing pick, or an id that the group no longer holds, matches nothing and leads to a new
    // draw.
    for (const GoldShopInfo& offer : *offers)
        if (offer.id == picked) return &offer;
    return &RefreshDailyDiscountShopGroup(groupId);
}

const GoldShopInfo& DiscountSlots::RefreshDailyDiscountShopGroup(int groupId) const {
    const GoldShopInfo& pick = DrawByWeight(_groups.At(groupId));
    DayValue::Write(PickKey(groupId), pick.id);
    return pick;
}

int DiscountSlots::BoughtToday(int groupId) {
    return DayValue::ReadCount(CountKey(groupId));
}

void DiscountSlots::CountPurchase(int groupId) {
    DayValue::Write(CountKey(groupId), SaturatingAdd(BoughtToday(groupId), 1));
}

}  // namespace keepsake

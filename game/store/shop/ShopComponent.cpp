/*
 * Builds the catalogue from the data tables and the platform's price data, then sells from it in
 * two ways. Products for money start in `BuyShopItem` and are delivered later, when the payment's
 * success event leads to `OnShopItemPaySuccess`. Offers for gold or gems are charged and granted
 * within one call of `BuyBooster`. `Init` has to run first, because the lookups search the lists
 * it fills. The novice pack's state lives in the settings, and `_isBuyNewBie` is a copy of it for
 * quick reading.
 */
#include "game/store/shop/ShopComponent.h"

#include <cmath>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scripts.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/data/rows/MatchRows.h"
#include "game/data/rows/StoreRows.h"
#include "game/gaming/boosters/RewardTypeUtility.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/store/Spend.h"
#include "game/store/coupons/CouponComponent.h"
#include "game/store/purchases/IAPComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {
namespace {

// Places, as the reports number them.
constexpr int BoughtGemsScene = 1;
constexpr int BoughtGoldScene = 8;
constexpr int DailyDiscountScene = 9;

// Scans from the front, so the first of several equal values wins. The result points into `items`
// itself and holds only while that vector neither changes nor goes away.
template <class Item>
const Item* FindBy(const std::vector<Item>& items, int Item::*field, int value) {
    const auto found = std::ranges::find(items, value, field);
    return found == items.end() ? nullptr : &*found;
}

// Fills the fields by position and leaves the rest at their defaults. `SlotCurrency` therefore
// stays gold, which makes gold the currency of both lists built with this.
GoldShopInfo BoosterOffer(int id, int booster, int count, int price) {
    return {id, booster, count, price,
            RewardTypeUtility::GetRewardTypeByPropItemType(static_cast<PropItemType>(booster))};
}

// `counts` comes separately because a coupon may have changed the numbers of the item. It needs an
// entry for each reward type, as `at` throws on a shorter list. A product with gems, gold and a
// booster reports the scenes 1, 8 and 0 in turn.
void GrantProduct(const ShopItemInfo& item, const std::vector<int>& counts) {
    for (size_t i = 0; i < item.RewardType.size(); ++i) {
        const auto type = static_cast<RewardType>(item.RewardType[i]);
        const int scene = type == RewardType::Gem ? BoughtGemsScene : type == RewardType::Gold ? BoughtGoldScene : 0;
        GameEntry::Reward->Get(type, counts.at(i), scene, item.PayId, Constant::AnalyticsParamValue::GetType_Purchase,
                               "0");
    }
}

}  // namespace

KEEPSAKE_SCRIPT(ShopComponent);

// The tables are read before the discounts are drawn, since a draw needs the offers that
// `LoadBoosterOffers` puts into the slots. `_isInitialized` turns true last, when all of it is
// ready.
void ShopComponent::Init() {
    LoadProducts();
    LoadBoosterOffers();
    CheckIsNewBie();
    GameEntry::Event->Subscribe(this, &ShopComponent::OnTimeChanged);
    GameEntry::Event->Subscribe(this, &ShopComponent::OnIAPSuccess);
    // The payment side asks for a price through this callback, which writes its answer into
    // `price`. An unknown pay id gives 0.
    GameEntry::IAP->TellPriceAmountMicros = {
        this, [this](int payId, float& price) { price = GetShopItemPriceAmountMicros(payId); }};
    _discounts.EnsureDailyDiscountShopRefreshed();
    _isInitialized = true;
}

// Currency code and amount come from the platform when it knows the product, and from the table
// row otherwise.
void ShopComponent::LoadProducts() {
    for (const CorvaneShopInfo& row : GameEntry::DataTable->GetTable<CorvaneShopInfo>()) {
        const auto listed = GameEntry::Platform->GetPayData(row.ShopID);
        _allitemList.push_back({
            .Id = row.Id,
            .PayId = row.ShopID,
            .ShopItemType = static_cast<ShopItemType>(row.ShopType),
            .Price = GameEntry::Platform->GetPriceText(row.ShopID),
            .PriceUnit = listed ? listed->mPriceCurrencyCode : row.LocalPriceUnit,
            .Title = row.ShopText,
            .Icon = row.ShopIcon,
            .RewardType = row.RewardType,
            .RewardNum = row.RewardNum,
            .PriceAmountMicros = listed ? static_cast<float>(listed->mPriceAmountMicros) : row.PriceAmountMicros,
        });
    }
}

void ShopComponent::LoadBoosterOffers() {
    for (const CorvaneGoldShopInfo& row : GameEntry::DataTable->GetTable<CorvaneGoldShopInfo>())
        _allGoldShopList.push_back(BoosterOffer(row.Id, row.Itemid, row.Itenum, row.Value));

    for (const CorvaneDiscountShopInfo& row : GameEntry::DataTable->GetTable<CorvaneDiscountShopInfo>()) {
        // The row's item is read as a `RewardType` directly, while the two other lists translate a
        // `PropItemType` first. Only these rows name their own currency.
        _discounts.Add({
            .id = row.Id,
            .ItemId = row.Item,
            .ItemNum = row.Number,
            .Price = row.SellNumber,
            .Reward = static_cast<RewardType>(row.Item),
            .SlotCurrency = static_cast<CurrencyType>(row.SlotCurrency),
            .GroupId = row.TypeGroupID,
            .DailyLimit = row.Limit,
            .Probability = row.Probability,
        });
    }

    for (const CorvaneInGameShopInfo& row : GameEntry::DataTable->GetTable<CorvaneInGameShopInfo>()) {
        _allInGameShopList.push_back(BoosterOffer(row.Id, row.ItemID, row.ItemCount, row.ItemPrice));
        _allInGameShopList.back().VideoLimit = row.VideoCount;
    }
}

void ShopComponent::OnTimeChanged(const TimeChangedEventArgs& change) {
    if (change.IsNewDay) _discounts.EnsureDailyDiscountShopRefreshed();
}

const ShopItemInfo* ShopComponent::Get(int shopItemId) const {
    return FindBy(_allitemList, &ShopItemInfo::Id, shopItemId);
}

const ShopItemInfo* ShopComponent::GetShopItemInfoByPayId(int payId) const {
    return FindBy(_allitemList, &ShopItemInfo::PayId, payId);
}

// Keeps the order of the table. The pointers lead into the catalogue, so the returned list owns no
// items.
std::vector<const ShopItemInfo*> ShopComponent::GetItemList(ShopItemType type) const {
    std::vector<const ShopItemInfo*> items;
    for (const ShopItemInfo& item : _allitemList)
        if (item.ShopItemType == type) items.push_back(&item);
    return items;
}

// The position of the kind in one list picks the count in the other: kinds {2, 5} with counts {10,
// 300} give 300 for kind 5.
int ShopComponent::GetShopItemRewardNum(const ShopItemInfo& item, RewardType type) {
    for (size_t i = 0; i < item.RewardType.size(); ++i)
        if (item.RewardType[i] == static_cast<int>(type)) return item.RewardNum.at(i);
    return 0;
}

std::string ShopComponent::GetShopItemPrice(int payId) const {
    return GameEntry::Platform->GetPriceText(payId);
}

float ShopComponent::GetShopItemPriceAmountMicros(int payId) const {
    const ShopItemInfo* item = GetShopItemInfoByPayId(payId);
    return item ? item->PriceAmountMicros : 0;
}

// Goes from the pay id to the catalogue item and from its row id back to the table. The
// catalogue's own amount won't do here, as it may be the platform's, in the player's currency.
std::optional<double> ShopComponent::TryGetShopConfigPriceUsd(int shopId) const {
    constexpr double MicrosPerCent = 10'000;
    const ShopItemInfo* item = GetShopItemInfoByPayId(shopId);
    const CorvaneShopInfo* row = item ? GameEntry::DataTable->FindRow<CorvaneShopInfo>(item->Id) : nullptr;
    if (!row) return std::nullopt;

    // An amount of 4,990,000 makes 499 cents and returns 4.99. An amount of 4,000 is 0.4 cents,
    // rounds to 0 and returns nothing.
    const double cents = std::round(row->PriceAmountMicros / MicrosPerCent);
    return std::isfinite(cents) && cents > 0 ? std::optional(cents / 100) : std::nullopt;
}

double ShopComponent::GetShopInfoPrice(int shopItemId) const {
    const CorvaneShopInfo* row = GameEntry::DataTable->FindRow<CorvaneShopInfo>(shopItemId);
    // Cuts the currency sign out before parsing: "$4.99" with the unit "$" leaves "4.99".
    return row ? Parse<double>(ReplaceAll(row->LocalPrice, row->LocalPriceUnit, "")) : 0;
}

// Only starts the payment and grants nothing. `IAPType::Shop` is what lets `OnIAPSuccess`
// recognise the purchase as the shop's own when it succeeds.
void ShopComponent::BuyShopItem(int payId, CorvanePayType payType, int source, const std::string& eventId,
                                int couponUse) {
    GameEntry::IAP->ToPay(payId, payType, IAPType::Shop, source, eventId, couponUse);
}

void ShopComponent::OnIAPSuccess(const IAPSuccessEventArgs& purchase) {
    // Purchases of other types raise the same event and are not delivered here.
    if (purchase.iapType == IAPType::Shop) OnShopItemPaySuccess(purchase.shopID);
}

void ShopComponent::OnShopItemPaySuccess(int payId) {
    const ShopItemInfo* item = GetShopItemInfoByPayId(payId);
    const bool isNovicePack = payId == Constant::IAP::NoviceGiftPID;
    // Asks the setting rather than `_isBuyNewBie`, so a novice pack that is already marked as
    // delivered is not granted again. An unknown product ends here too.
    if (!item || (isNovicePack && GameEntry::Setting->GetBool(Constant::Setting::IsBuyNewBie))) return;

    // Redeemed once, and the same counts are then granted and shown, so the player sees exactly
    // what was added.
    const std::vector<int> counts = GameEntry::Coupon->Redeem(payId, item->RewardNum);
    GrantProduct(*item, counts);
    if (isNovicePack) {
        GameEntry::Setting->SetBool(Constant::Setting::IsBuyNewBie, true);
        GameEntry::Setting->SetBool(Constant::Setting::GetNoviceKey, true);
        // Brings the cached flag up to date before the events below, whose listeners may ask
        // `IsBuyNewBie` while they redraw.
        CheckIsNewBie();
        GameEntry::Event->Fire(HomeRefreshEventArgs{});
    }
    GameEntry::Reward->ShowRewardView(item->RewardType, counts);
    GameEntry::Event->FireNow(ShopItemPurchasedEventArgs{payId, item->ShopItemType, item->Price, item->PriceUnit});
}

void ShopComponent::CheckIsNewBie() {
    _isBuyNewBie = GameEntry::Setting->GetBool(Constant::Setting::IsBuyNewBie);
}

void ShopComponent::GetNewBieReward() {
    const ShopItemInfo* item = Get(Constant::IAP::NoviceGiftPID);
    if (!item || GameEntry::Setting->GetBool(Constant::Setting::IsBuyNewBie)) return;

    GameEntry::Setting->SetBool(Constant::Setting::IsBuyNewBie, true);
    GrantProduct(*item, item->RewardNum);
    GameEntry::Reward->ShowRewardView(item->RewardType, item->RewardNum);
}

const GoldShopInfo* ShopComponent::GetBoosterOffer(ShopGoldType list, int id) const {
    if (list == ShopGoldType::DisCount) return GetDailyDiscountShopInfo(id);
    // Every list other than the discounts and `Gold` ends up at the in-match offers. Both branches
    // are members of one type, so the choice copies no vector and the returned pointer stays
    // valid.
    return FindBy(list == ShopGoldType::Gold ? _allGoldShopList : _allInGameShopList, &GoldShopInfo::id, id);
}

// All refusals come before anything is counted or granted, so a purchase that doesn't end in
// `Bought` leaves the day's count as it was.
BoosterPurchase ShopComponent::BuyBooster(ShopGoldType list, int id) {
    using namespace Constant::AnalyticsParamValue;
    const GoldShopInfo* offer = GetBoosterOffer(list, id);
    if (!offer || list == ShopGoldType::Video) return BoosterPurchase::NotForSale;

    const bool isDiscount = list == ShopGoldType::DisCount;
    // For a discount `id` is the slot, and the limit counts purchases of that slot. With a limit
    // of 2, the counts 0 and 1 pass and 2 is sold out.
    if (isDiscount && DiscountSlots::BoughtToday(id) >= offer->DailyLimit) return BoosterPurchase::SoldOut;
    // The third argument tells the reports where the currency went: 9 for any daily discount,
    // otherwise the id of the item bought.
    if (!Spend(offer->SlotCurrency, offer->Price, isDiscount ? DailyDiscountScene : offer->ItemId))
        return BoosterPurchase::TooExpensive;

    // Counted only after the payment went through, or a player short of gold would use up the
    // day's limit.
    if (isDiscount) DiscountSlots::CountPurchase(id);
    GameEntry::Reward->Get(offer->Reward, offer->ItemNum, 0, 0,
                           isDiscount ? GetType_DailyShopExchange : GetType_ShopBuy, "0");
    GameEntry::Reward->ShowRewardView(offer->Reward, offer->ItemNum);
    return BoosterPurchase::Bought;
}

}  // namespace keepsake

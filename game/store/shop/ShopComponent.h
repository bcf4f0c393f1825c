#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/store/shop/DiscountSlots.h"
#include "game/store/shop/ShopItemInfo.h"
#include "runtime/core/Component.h"

namespace keepsake {

enum class CorvanePayType;
struct IAPSuccessEventArgs;
struct TimeChangedEventArgs;

/// How a purchase for gold or gems ended.
enum class BoosterPurchase { Bought, TooExpensive, SoldOut, NotForSale };

/// The catalogue of all that is sold, by the shop or by any other feature, and the delivery of what the shop itself
/// sells. The catalogue never changes after `Init`, so its pointers may be kept.
///
/// A delivery shows its rewards and fires `ShopItemPurchasedEventArgs` at once.
class ShopComponent final : public Component {
public:
    /// What the reports of a purchase call the shop.
    static constexpr int ShopSource = 1;

    /// Asks the home screen's next pop-up step to call `GetNewBieReward`.
    bool IsNeedRecheckNewBieData = false;

    void Init();
    bool IsInitialized() const { return _isInitialized; }

    // Products. Null, or an empty list, when there is none.

    const ShopItemInfo* Get(int shopItemId) const;
    const ShopItemInfo* GetShopItemInfoByPayId(int payId) const;
    std::vector<const ShopItemInfo*> GetItemList(ShopItemType type) const;
    /// The count of the product's first reward of that kind, or 0.
    static int GetShopItemRewardNum(const ShopItemInfo& item, RewardType type);

    // Prices.

    /// What to show: the store's text, or "-" until its list has arrived.
    std::string GetShopItemPrice(int payId) const;
    /// 0 for an unknown product.
    float GetShopItemPriceAmountMicros(int payId) const;
    /// The table's price in dollars and whole cents. None when it is unknown or comes to nothing.
    std::optional<double> TryGetShopConfigPriceUsd(int shopId) const;
    /// The number in the table's price text, by row id; 0 for an unknown row.
    double GetShopInfoPrice(int shopItemId) const;

    // Buying for money.

    /// `couponUse` only goes into the reports: the coupon is judged when the product is delivered.
    void BuyShopItem(int payId, CorvanePayType payType, int source = ShopSource, const std::string& eventId = "0",
                     int couponUse = 1);
    void OnShopItemPaySuccess(int payId);

    // The novice pack, which is delivered once however often it is bought or restored.

    bool IsBuyNewBie() const { return _isBuyNewBie; }
    /// Reads that from the settings again.
    void CheckIsNewBie();
    /// Grants it without a purchase.
    void GetNewBieReward();

    // Buying for gold and gems.

    /// `id` is the slot of a daily discount, and otherwise the offer's row. Null when there is none.
    const GoldShopInfo* GetBoosterOffer(ShopGoldType list, int id) const;
    const GoldShopInfo* GetDailyDiscountShopInfo(int groupId) const { return _discounts.TodaysOffer(groupId); }
    /// Takes the price, grants the offer and shows it. The in-match list is not for sale here.
    BoosterPurchase BuyBooster(ShopGoldType list, int id);

private:
    void LoadProducts();
    void LoadBoosterOffers();
    void OnIAPSuccess(const IAPSuccessEventArgs& purchase);
    void OnTimeChanged(const TimeChangedEventArgs& change);

    std::vector<ShopItemInfo> _allitemList;
    std::vector<GoldShopInfo> _allGoldShopList;
    std::vector<GoldShopInfo> _allInGameShopList;
    DiscountSlots _discounts;
    bool _isBuyNewBie = false;
    bool _isInitialized = false;
};

}  // namespace keepsake

/*
 * Holds the store's tables to what the shop, the chests and the piggy bank rely on, and reports
 * breaches at the row or the table that they belong to. CheckStoreRules fetches the tables and
 * hands them to one check after another. A failed Require only records its reason, so the checks
 * go on and one bake can show the faults of several tables. The checks share no state beyond the
 * read-only product rows, so their order is free, but the order of the rows in a file counts for
 * products and bank levels.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/tables/Rewards.h"
#include "bake/tables/TableRules.h"
#include "bake/tables/TableSources.h"
#include "game/data/Constant.h"
#include "game/data/enums/StoreEnums.h"

namespace keepsake::bake {
namespace {

constexpr int KeyBundle = 4;
// Products whose reward numbers a coupon can multiply. CheckKnownProducts keeps characters out of
// them, because the number of such a reward is an id and not an amount.
constexpr int CouponProducts[] = {2, 3, 4, 5, 6, 27, 28, 29, 30, 31, 32};
// Both the highest TypeGroupID that is allowed and the number of distinct groups that must appear.
constexpr int DiscountCells = 3;
constexpr double MicrosInUnit = 1e6;

// Purchases are reported as low, medium or high, and each band is to be reachable.
constexpr double MediumPrice = 10;
constexpr double HighPrice = 30;

using Products = SourceTable<CorvaneShopInfo>;
using Odds = std::map<RewardType, int>;

/// The percentages that the rules form shows for each chest; Prop stands for any booster.
const std::map<int, Odds> ShownOdds = [] {
    using enum RewardType;
    // Each chest's percentages add up to 100. CheckChests relies on that: once every kind listed
    // here has its exact share, no weight is left for a kind that the form does not show.
    return std::map<int, Odds>{
        {1, {{Gold, 70}, {Prop, 20}, {SilverKey, 5}, {NoAdsTicket, 5}}},
        {2, {{Gold, 60}, {GoldKey, 10}, {Prop, 10}, {Gem, 9}, {NoAdsTicket, 8}, {Gift, 3}}},
        {3, {{Gold, 40}, {Gem, 30}, {Prop, 15}, {NoAdsTicket, 10}, {Gift, 5}}},
    };
}();

/// 0 when LocalPrice, less its unit, is not a number.
double PriceOf(const CorvaneShopInfo& product) {
    std::string text = product.LocalPrice;
    // Only the first occurrence of the unit is cut out, wherever it stands, so "$4.99" with the
    // unit "$" leaves "4.99". An empty unit is found at 0 and erases nothing.
    if (const size_t at = text.find(product.LocalPriceUnit); at != text.npos)
        text.erase(at, product.LocalPriceUnit.size());
    double price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    // The whole text must be used up. For "1,299" the parser stops at the comma, so the result is
    // 0 and not 1. A space left beside the unit gives 0 in the same way.
    return error == std::errc{} && end == text.data() + text.size() ? price : 0;
}

// Checks each price against its copy in millionths, and gathers the price bands on the way to see
// at the end that none is empty.
void CheckPrices(const Products& products) {
    std::set<int> bands;
    for (const auto& product : products) {
        const double price = PriceOf(product);
        product.Require(product.ShopID == product.Id, "ShopID must equal the row's id");
        // A row without a readable price is left out of the two steps below, which would otherwise
        // report it again or count it as a low price.
        if (!product.Require(price > 0, "LocalPrice, less its unit, must be a number above 0")) continue;
        // The division gives a floating-point number, so the two are compared with a tolerance of
        // half a hundredth: 4990000 matches 4.99, while 4980000 is 0.01 off and fails.
        product.Require(std::abs(product.PriceAmountMicros / MicrosInUnit - price) < 0.005,
                        "PriceAmountMicros must be LocalPrice in millionths");
        // The two comparisons add up to the band's number: 9.99 gives 0, both 10 and 30 give 1,
        // and 30.01 gives 2.
        bands.insert((price >= MediumPrice) + (price > HighPrice));
    }
    products.Require(bands.size() == 3, "there must be prices below 10, from 10 to 30 and above 30");
}

// Looks for the products that the game's code names by a constant, and checks what it expects of
// some of them.
void CheckKnownProducts(const Products& products) {
    using namespace Constant::IAP;
    products.RequireIds({NoviceGiftPID, KeyBundle, ReserveGoldPID, DailyPack1, DailyPack2, DailyPack3, DailyPack4,
                         LevelGiftTier1, LevelGiftTier2, MonthlyCardSilverShopId, MonthlyCardGoldShopId,
                         MonthlyCardSupremeShopId, ThreeDayPack});
    for (const int id : FiveDayPackShopIds) products.RequireIds({id});
    for (const int id : {FailLimitPackLevel1To5, FailLimitPackLevel6To10, FailLimitPackLevel11To20,
                         FailLimitPackLevel21To40, FailLimitPackLevel41OrAbove}) {
        products.RequireIds({id});
        // A missing product has just been reported by RequireIds, but the check goes on, so the
        // pointer still has to be tested.
        if (const auto* pack = products.Find(id))
            pack->Require(pack->RewardType.front() == static_cast<int>(RewardType::Gold), "gold must come first");
    }
    for (const int id : CouponProducts) {
        // An absent id is passed over here, since this list only limits what a product may give
        // and does not demand that it exists.
        if (const auto* product = products.Find(id))
            product->Require(!Holds(product->RewardType, RewardType::Girl), "a coupon would multiply a character's id");
    }
}

/// The shortage dialog offers the first product that is large enough, or else the last.
void CheckProductOrder(const Products& products) {
    int bundles = 0;
    double bundlePrice = 0;
    int gems = 0;
    // One pass in file order. Each row is compared with the one of its kind before it, and the
    // remembered value moves on even after a breach, so one misplaced row does not put the blame
    // on all that follow.
    for (const auto& product : products) {
        if (product.ShopType == static_cast<int>(ShopItemType::Bundle)) {
            ++bundles;
            product.Require(PriceOf(product) > bundlePrice, "bundles must ascend in price");
            bundlePrice = PriceOf(product);
        } else if (product.ShopType == static_cast<int>(ShopItemType::Gold)) {
            const bool sellsGems = product.RewardType.front() == static_cast<int>(RewardType::Gem);
            // `gems` stays 0 until the first gem product. From then on, a gold product fails, and
            // a gem product must give more than the last: 100, 300, 200 is reported at 200.
            product.Require(sellsGems ? product.RewardNum.front() > gems : gems == 0,
                            "gem products must ascend, and follow all gold products");
            if (sellsGems) gems = product.RewardNum.front();
        }
    }
    products.Require(bundles >= 2 && gems > 0, "there must be two bundles and a gem product");
}

void CheckDiscounts(const SourceTable<CorvaneDiscountShopInfo>& discounts) {
    std::set<int> groups;
    for (const auto& discount : discounts) {
        discount.Require(discount.Limit >= 1, "Limit must be at least 1");
        discount.Require(discount.TypeGroupID >= 1 && discount.TypeGroupID <= DiscountCells,
                         fmt::format("the shop has cells for groups 1 to {}", DiscountCells));
        groups.insert(discount.TypeGroupID);
    }
    // Groups outside 1 to 3 have been reported at their rows. Where there were none, three
    // distinct groups can only be 1, 2 and 3.
    discounts.Require(groups.size() >= DiscountCells, "every cell of the shop needs a group");
}

/// The line of the rules form that an entry counts towards; None when the game could not hand it out.
RewardType ShownKind(const CorvaneTreasureBoxInfo& entry) {
    using enum RewardType;
    const auto item = static_cast<RewardType>(entry.Item.front());
    switch (static_cast<TreasureBoxRewardType>(entry.Type)) {
        case TreasureBoxRewardType::Gold: return Gold;
        case TreasureBoxRewardType::Gem: return Gem;
        case TreasureBoxRewardType::NoAdsTicket: return NoAdsTicket;
        case TreasureBoxRewardType::Gift: return Gift;
        // The range checks here and for keys rest on the order of the enumerators in RewardType. A
        // single booster must be a particular one, whereas a pack must name Prop itself.
        case TreasureBoxRewardType::Prop: return item >= Draw && item <= Star ? Prop : None;
        case TreasureBoxRewardType::PropPack: return item == Prop ? Prop : None;
        // Keys keep their own kind, because the form lists silver and gold keys on separate lines.
        case TreasureBoxRewardType::Key: return item >= BronzeKey && item <= GoldKey ? item : None;
        default: return None;
    }
}

// Adds up the weights of each chest by kind, then compares the shares with ShownOdds.
void CheckChests(const SourceTable<CorvaneTreasureBoxInfo>& entries) {
    std::map<int, Odds> weights;
    std::map<int, int> totals;
    std::set<int> neverEmpty;
    for (const auto& entry : entries) {
        const RewardType kind = ShownKind(entry);
        entry.Require(ShownOdds.contains(entry.BoxID), "BoxID must be 1 to 3");
        entry.Require(kind != RewardType::None, "Item does not fit Type");
        if (entry.Unlock == 0 && entry.Guarantee != 0) continue;  // Given on its own draw, never by chance.
        weights[entry.BoxID][kind] += entry.Probability;
        totals[entry.BoxID] += entry.Probability;
        // Gifts do not count towards a chest that always has something to give; neither does an
        // entry with an Unlock other than 0 or without any weight.
        if (entry.Unlock == 0 && entry.Probability > 0 && kind != RewardType::Gift) neverEmpty.insert(entry.BoxID);
    }
    for (const auto& [chest, odds] : ShownOdds) {
        // This also catches a chest with no entries at all, which would pass the comparison below
        // as 0 == 0.
        entries.Require(neverEmpty.contains(chest), fmt::format("chest {} needs an entry that is always there", chest));
        for (const auto& [kind, percent] : odds) {
            // Multiplying both sides keeps the comparison in whole numbers, with no rounding: a
            // weight of 14 in a total of 20 gives 1400 == 70 * 20, so exactly 70%.
            entries.Require(weights[chest][kind] * 100 == percent * totals[chest],
                            fmt::format("chest {} must give reward kind {} in {}% of draws, as its rules say", chest,
                                        static_cast<int>(kind), percent));
        }
    }
}

void CheckBank(const SourceTable<CorvaneBankInfo>& levels, const Products& products) {
    // The table may have any number of levels but not none. With no rows the expected count is 1,
    // which 0 fails; otherwise only the numbering is tested.
    levels.RequireIdsFromOne(std::max(levels.Count(), 1));
    for (const auto& level : levels) {
        level.Require(0 < level.GetMin && level.GetMin < level.GetMax && level.GetMax <= level.SaveMax,
                      "it must hold that 0 < GetMin < GetMax <= SaveMax");
        level.Require(products.Find(level.Shopid), "ShopInfo has no such product");
    }
}

}  // namespace

void CheckStoreRules(const TableSources& tables) {
    const Products& products = tables.Get<CorvaneShopInfo>();
    CheckPrices(products);
    CheckKnownProducts(products);
    CheckProductOrder(products);
    CheckDiscounts(tables.Get<CorvaneDiscountShopInfo>());
    CheckChests(tables.Get<CorvaneTreasureBoxInfo>());
    CheckBank(tables.Get<CorvaneBankInfo>(), products);
}

}  // namespace keepsake::bake

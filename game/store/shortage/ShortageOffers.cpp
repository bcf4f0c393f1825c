/*
 * Works out what to offer a player who is short of a currency. KeyDeal::For prices the missing
 * keys from a table of unit deals, and Buy carries out such a deal. The two product functions
 * search the shop's lists through one shared helper.
 */
#include "game/store/shortage/ShortageOffers.h"

#include <span>

#include "engine/core/Math.h"
#include "game/data/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/store/Spend.h"
#include "game/store/shop/ShopComponent.h"

namespace keepsake {

namespace {

struct KeyPrice {
    CurrencyType currency;
    /// For one key.
    KeyDeal deal;
};

constexpr KeyPrice KeyPrices[] = {
    {CurrencyType::BronzeKey, {RewardType::BronzeKey, 1, CurrencyType::Gold, Constant::Prize::BronzeKeyGoldConsume, 7}},
    {CurrencyType::SilverKey, {RewardType::SilverKey, 1, CurrencyType::Gold, Constant::Prize::SilverDrawConsume, 8}},
    {CurrencyType::GoldKey, {RewardType::GoldKey, 1, CurrencyType::Gem, Constant::Prize::GoldDrawConsume, 1}},
};

int FirstThatCovers(std::span<const ShopItemInfo* const> items, RewardType reward, int requireCount) {
    // The order of the list matters: the last item passes for the largest only when the amounts
    // rise. With amounts 5, 20 and 60, a need of 15 gives the second item and a need of 100 the
    // third.
    for (const ShopItemInfo* item : items)
        if (ShopComponent::GetShopItemRewardNum(*item, reward) >= requireCount) return item->Id;
    return items.empty() ? 0 : items.back()->Id;
}

}  // namespace

std::optional<KeyDeal> KeyDeal::For(CurrencyType currency, int requireCount) {
    const auto found = std::ranges::find(KeyPrices, currency, &KeyPrice::currency);
    if (found == std::end(KeyPrices)) return std::nullopt;

    KeyDeal deal = found->deal;
    // Only the shortfall is sold: 3 needed with 1 held gives 2. The floor of 1 applies when the
    // player already holds enough.
    deal.count = std::max(SaturatingAdd(requireCount, -GameEntry::Currency->Get(currency)), 1);
    // The table's price is for one key, so this must follow the count.
    deal.price = SaturatingMultiply(deal.price, deal.count);
    return deal;
}

bool KeyDeal::Buy() const {
    // Payment comes first, so a refusal leaves before anything is granted.
    if (!Spend(priceCurrency, price, scene)) return false;
    GameEntry::Reward->Get(key, count, 0, 0, -1, "0");
    return true;
}

int BundleForShortage(RewardType reward, int requireCount) {
    const auto bundles = GameEntry::Shop->GetItemList(ShopItemType::Bundle);
    // The empty check guards the subspan, which may not skip past the end. A lone bundle leaves an
    // empty span, and so 0.
    return bundles.empty() ? 0 : FirstThatCovers(std::span(bundles).subspan(1), reward, requireCount);
}

int GemProductForShortage(int requireCount) {
    return FirstThatCovers(GameEntry::Shop->GetItemList(ShopItemType::Gold), RewardType::Gem, requireCount);
}

}  // namespace keepsake

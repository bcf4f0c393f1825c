/*
 * Reads, checks and interprets a pack whose numbers mostly arrive as texts. `FromPush` evens out
 * the reward numbers and hands the tree to the codec, and `Fields` names the members for both
 * reading and writing. The accessors parse the texts on demand and fall back to 0, so `IsValid`
 * has to pass before their results mean anything.
 */
#include "game/offers/pushed/LimitPackData.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Parse.h"
#include "game/shell/CommonTools.h"

namespace keepsake {

namespace {

// A cast from an integer can yield a value that the enum does not declare, so the value is looked
// up among the declared ones.
template <NamedEnum E>
bool IsMember(E value) {
    const std::vector<E> members = EnumValues<E>();
    return std::ranges::find(members, value) != members.end();
}

bool CanBeSold(RewardType type) {
    return IsMember(type) && type != RewardType::None && type != RewardType::Coupon && type != RewardType::GiftToGem;
}

// A missing member, a real number or a text that is no integer is left alone; "5" becomes 5.
void TurnTextIntoNumber(Json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return;
    if (const auto number = TryParse<int>(member->get<std::string>())) *member = *number;
}

}  // namespace

void LimitPackRewardData::Fields(JsonFields& json) {
    json("item_type", item_type)("item_num", item_num);
}

void LimitPackData::Fields(JsonFields& json) {
    json("task_id", task_id)("event_id", event_id)("package_type", package_type)("package_id", package_id);
    json("product_id", product_id)("limit_time", limit_time)("autoPopCount", autoPopCount)("discount", discount);
    json("order", order)("endTime", endTime)("isShowed", isShowed)("isBuy", isBuy)("reward", reward);

    // Part of the stored form, but never read back.
    Json payId = PayId(), hours = LimitTime(), type = static_cast<int>(PackType()), place = Order();
    json("PayId", payId)("LimitTime", hours)("PackType", type)("Order", place);
}

std::optional<LimitPackData> LimitPackData::FromPush(std::string_view json) {
    Json tree = ParseJson(json);
    // `find` on a tree that is not an object gives `end()`, so "null" skips this step and reaches
    // the codec unchanged.
    if (const auto rewards = tree.find("reward"); rewards != tree.end() && rewards->is_array()) {
        for (Json& item : *rewards) {
            TurnTextIntoNumber(item, "item_type");
            TurnTextIntoNumber(item, "item_num");
        }
    }
    std::optional<LimitPackData> pack;
    JsonCodec<decltype(pack)>::Read(tree, pack);
    return pack;
}

bool LimitPackData::IsValid() const {
    // `order` is parsed directly because `Order()` returns 0 for bad text, which could not be told
    // from a real "0". For the product no such check is needed, as 0 is refused anyway.
    if (!IsMember(PackType()) || PayId() <= 0 || !TryParse<int>(order)) return false;
    // "-1" means untimed and passes. "abc" parses to 0, which counts as timed and is refused here,
    // as is "-5".
    if (IsTimed() && LimitTime() <= 0) return false;

    std::set<RewardType> seen;
    // A kind may occur once only, so the first match in `TryGetReward` is the whole amount.
    for (const auto& [type, count] : reward)
        if (!CanBeSold(type) || count <= 0 || !seen.insert(type).second) return false;
    return !reward.empty();
}

int LimitPackData::PayId() const {
    return TryParse<int>(product_id).value_or(0);
}

int LimitPackData::LimitTime() const {
    return TryParse<int>(limit_time).value_or(0);
}

LimitPackType LimitPackData::PackType() const {
    return static_cast<LimitPackType>(TryParse<int>(package_type).value_or(0));
}

int LimitPackData::Order() const {
    return TryParse<int>(order).value_or(0);
}

DateTime LimitPackData::End() const {
    return CommonTools::GetConvertIntDateTime(endTime);
}

std::optional<OfferReward> LimitPackData::TryGetReward(RewardType type) const {
    const auto found = std::ranges::find(reward, type, &LimitPackRewardData::item_type);
    if (found == reward.end()) return std::nullopt;
    return OfferReward{type, found->item_num};
}

int LimitPackData::GetRewardCount(RewardType type) const {
    return TryGetReward(type).value_or(OfferReward{}).count;
}

}  // namespace keepsake

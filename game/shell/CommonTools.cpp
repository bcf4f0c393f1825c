/*
 * Formats times and numbers as short texts and puts reward icons on images. The time helpers take
 * "now" from `GameEntry::Time` and cut their results to whole, non-negative seconds where they
 * measure a span. The icon overloads narrow step by step: a prop becomes a reward type, a reward
 * type becomes an icon name, and the name is looked up in an atlas. Gifts leave that path and use
 * a picture of their own.
 */
#include "game/shell/CommonTools.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/ui/UIUtils.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"

namespace keepsake {

namespace {

constexpr char CommonAtlas[] = "Common";

// `GiftToGem` has no case and would get the gold icon, so `SetRewardIcon` handles it before coming
// here.
const char* IconOf(RewardType type) {
    switch (type) {
        case RewardType::Gem: return "icon_gam";
        case RewardType::NoAdsTicket: return "icon_ticket";
        case RewardType::Gift: return "icon_gift";
        case RewardType::Coupon: return "icon_discount";
        case RewardType::Draw: return "icon_remove";
        case RewardType::Shuffle: return "icon_messy";
        case RewardType::Magic: return "icon_magic";
        case RewardType::Star: return "icon_stars";
        case RewardType::Prop: return "icon_duo";
        case RewardType::BronzeKey: return "icon_bronzekey";
        case RewardType::SilverKey: return "icon_silverkey";
        case RewardType::GoldKey: return "icon_goldkey";
        default: return "icon_gold";
    }
}

}  // namespace

std::string CommonTools::TimeCountDownFormat(int64_t startTime, int64_t endTime, bool isMilliseconds) {
    constexpr int Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
    // Each end is cut to seconds before the subtraction, so from 1999 to 2000 milliseconds counts
    // as one second, though only one millisecond lies between.
    const int64_t left = std::max<int64_t>(isMilliseconds ? endTime / 1000 - startTime / 1000 : endTime - startTime, 0);
    const char* pattern = left < Hour  ? "{2:D2}:{3:D2}"
                          : left < Day ? "{1:D2}:{2:D2}:{3:D2}"
                                       : "{0}d {1:D2}:{2:D2}:{3:D2}";
    // All four values are passed each time and the pattern picks by index. For 90061 seconds they
    // are 1, 1, 1 and 1, shown as "1d 01:01:01"; for 3599 only the last two show, as "59:59".
    return Format(pattern, left / Day, left % Day / Hour, left % Hour / Minute, left % Minute);
}

int CommonTools::GetTimeBackSeconds(DateTime startTime, DateTime endTime) {
    // Part seconds are dropped, so 1.9 seconds gives 1.
    return std::max(SaturateToInt((endTime - startTime).Ticks() / TimeSpan::TicksPerSecond), 0);
}

int CommonTools::GetTimeStamp() {
    return GetDateTimeConvertString(GameEntry::Time->CurrentTime());
}

int CommonTools::GetDateTimeConvertString(DateTime time) {
    return SaturateToInt(time.ToUnixSeconds());
}

DateTime CommonTools::GetConvertIntDateTime(int stamp) {
    return DateTime::FromUnixSeconds(stamp);
}

bool CommonTools::IsToday(DateTime time) {
    // Compares calendar dates, not a span of 24 hours: a minute before midnight is no longer today
    // two minutes later.
    return time.Date() == GameEntry::Time->CurrentTime().Date();
}

// The unit is chosen before rounding, so 999960 is still in thousands and shows as "1000K".
// 250000000 gives "2.5B". Negative values all take the first branch and are never shortened.
std::string CommonTools::FormatNumber(float value) {
    if (value < 1e4f) return Format("{0:0.#}", value);
    if (value < 1e6f) return Format("{0:0.#}K", value / 1e3f);
    if (value < 1e8f) return Format("{0:0.#}M", value / 1e6f);
    return Format("{0:0.#}B", value / 1e8f);
}

void CommonTools::SetIcon(const Ref<Image>& image, RewardType type, bool setNativeSize) {
    if (!image) return CorvaneDebug::Log("Image component is null");
    SetIcon(image, IconOf(type), CommonAtlas, setNativeSize);
}

// A type outside these four leaves the image as it is, with no fallback to gold.
void CommonTools::SetIcon(const Ref<Image>& image, PropItemType type, bool setNativeSize) {
    switch (type) {
        case PropItemType::Draw: return SetIcon(image, RewardType::Draw, setNativeSize);
        case PropItemType::Shuffle: return SetIcon(image, RewardType::Shuffle, setNativeSize);
        case PropItemType::Magic: return SetIcon(image, RewardType::Magic, setNativeSize);
        case PropItemType::Star: return SetIcon(image, RewardType::Star, setNativeSize);
    }
}

void CommonTools::SetIcon(const Ref<Image>& image, const std::string& imageName, const std::string& atlas,
                          bool setNativeSize) {
    // Missing arguments are ignored without a log line, unlike in the overload for reward types.
    if (image && !imageName.empty() && !atlas.empty())
        UIUtils::ReplaceImageAtlasInModules(image, atlas, imageName, setNativeSize);
}

void CommonTools::SetRewardIcon(const Ref<Image>& image, RewardType type, int rewardNum, bool setNativeSize) {
    // For the two gift types `rewardNum` is the gift's id, not an amount. Other types ignore it.
    if (type != RewardType::Gift && type != RewardType::GiftToGem) return SetIcon(image, type, setNativeSize);
    if (image) UIUtils::ReplaceModuleImage(image, GiftComponent::GetGiftIcon(rewardNum), setNativeSize);
}

void CommonTools::SetRewardIcon(const Ref<Image>& image, RewardType type, int rewardNum, IconFit fit, Vec2 box) {
    if (!image) return CorvaneDebug::Log("Image component is null");
    // Size and scale are set before the picture, because a native size applied with the picture
    // has to come last to hold.
    image->GetNode().SetSize(box);
    image->GetNode().SetScale(fit.scale);
    SetRewardIcon(image, type, rewardNum, fit.isNative);
}

}  // namespace keepsake

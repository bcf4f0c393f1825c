#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "game/data/enums/EconomyEnums.h"
#include "game/shell/IconFit.h"

namespace keepsake {

class Image;

/// Countdowns, time stamps, short numbers and the icons of rewards. "Now" is the trusted clock's. A stamp is whole
/// seconds since 1970 in the device's wall time, and stops at the ends of an int.
class CommonTools {
public:
    /// "00:59", "01:00:00", "1d 01:01:01"; "00:00" for an end before the start.
    static std::string TimeCountDownFormat(int64_t startTime, int64_t endTime, bool isMilliseconds = false);
    /// 0 for an end before the start.
    static int GetTimeBackSeconds(DateTime startTime, DateTime endTime);

    static int GetTimeStamp();
    /// To a stamp, and back.
    static int GetDateTimeConvertString(DateTime time);
    static DateTime GetConvertIntDateTime(int stamp);
    static bool IsToday(DateTime time);
    static bool IsToday(int stamp) { return IsToday(GetConvertIntDateTime(stamp)); }

    /// "9999", "12.3K", "1.5M". A "B" is a hundred million.
    static std::string FormatNumber(float value);

    /// The kind's own icon; gold for a kind that has none.
    static void SetIcon(const Ref<Image>& image, RewardType type, bool setNativeSize = false);
    static void SetIcon(const Ref<Image>& image, PropItemType type, bool setNativeSize = false);
    static void SetIcon(const Ref<Image>& image, const std::string& imageName, const std::string& atlas,
                        bool setNativeSize = false);
    /// The same, but for a gift the picture of the gift `rewardNum`.
    static void SetRewardIcon(const Ref<Image>& image, RewardType type, int rewardNum, bool setNativeSize = false);
    /// The same, sized by `fit` from `box`, the size the layout gave it, as an icon shown before may have changed it.
    static void SetRewardIcon(const Ref<Image>& image, RewardType type, int rewardNum, IconFit fit, Vec2 box);
};

}  // namespace keepsake

#pragma once

#include "framework/platform/CorvaneModelBase.h"
#include "framework/platform/records/CallBackStatus.h"

// What the game and the phone side say to each other about ads.
namespace keepsake {

KEEPSAKE_ENUM(AdsType, None = 0, AT_Banner_Top = 1, AT_Banner_Bottom = 2, AT_Interstitial = 3, AT_RewardVideo = 4,
              AT_Native = 5, AT_FullScreenVideo = 6, AT_SplashAd = 7, AT_NativeBanner = 8, AT_Banner_Native_Top = 9,
              AT_Interstitial_Graphic = 10, AT_Interactive = 11, AT_Reward_IntVideo = 12, AT_Native_Int = 13,
              Cross_Card = 100, Cross_Folder = 101, Cross_Icon = 102, Cross_Icons = 103, Cross_Float = 104,
              IA_Icon = 201, H5GameIcon = 301, Icon_AppLuck = 401);

/// Only one ad of these kinds can run at a time.
constexpr bool IsFullScreenAd(AdsType type) {
    using enum AdsType;
    return type == AT_Interstitial || type == AT_RewardVideo || type == AT_FullScreenVideo ||
           type == AT_Reward_IntVideo;
}

/// A request for an ad.
struct AdParam : CorvaneModelBase {
    std::string mCpPlaceId;
    AdsType mType = AdsType::None;
    int mPosX = 0, mPosY = 0;
    int mValue = 0;
    int mHeight = 0, mWidth = 0;
    /// The game's counters, for the phone side's frequency rules.
    int mGameCount = 0, mRoundCount = 0, mStage = 0;

    AdParam() = default;
    AdParam(AdsType type, std::string_view placeId) : mCpPlaceId(placeId), mType(type) {}

    void Fields(JsonFields& json) {
        json("mCpPlaceId", mCpPlaceId)("mType", mType)("mPosX", mPosX)("mPosY", mPosY)("mValue", mValue);
        json("mHeight", mHeight)("mWidth", mWidth);
        json("mGameCount", mGameCount)("mRoundCount", mRoundCount)("mStage", mStage);
    }
};

/// What became of an ad.
struct CorvaneAdData : CorvaneModelBase {
    AdsType mType = AdsType::None;
    CallBackStatus mStatus{};
    std::string adUnitId, adSourceName, adSourceId;
    /// The price of a thousand impressions.
    std::string ecpm;
    /// That of the request.
    std::string mPlaceId;
    std::string mErrorCode, mErrorMessage;
    double mRevenue = 0;

    CorvaneAdData() = default;
    CorvaneAdData(AdsType type, CallBackStatus status, std::string_view placeId = {})
        : mType(type), mStatus(status), mPlaceId(placeId) {}

    void Fields(JsonFields& json) {
        json("mType", mType)("mStatus", mStatus);
        json("adUnitId", adUnitId)("adSourceName", adSourceName)("adSourceId", adSourceId)("ecpm", ecpm);
        json("mPlaceId", mPlaceId)("mErrorCode", mErrorCode)("mErrorMessage", mErrorMessage)("mRevenue", mRevenue);
    }
};

}  // namespace keepsake

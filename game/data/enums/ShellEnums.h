#pragma once

#include "engine/core/Enum.h"

// The vocabulary of start-up, the trusted clock and the home screen.
namespace keepsake {

/// The steps of start-up.
KEEPSAKE_ENUM(UpdateResourceEventType, UpdateBuildInfo = 0, UpdateResourceFile = 1, CheckResourceFile = 2,
              UpdateResource = 3, LoadResource = 4, CloseForm = 5, ShowVideo = 6, BackLogin = 7, LoadResourceFinish = 8,
              CloseLoading = 9);

/// Why the trusted clock announces a change.
KEEPSAKE_ENUM(TimeChangeType, Unknown = 0, NetworkSync = 1, HeartBeat = 2, GMAddDay = 3, GMSubDay = 4, GMReset = 5,
              FallbackLocal = 6);

/// Where the trusted clock gets its time.
KEEPSAKE_ENUM(TimeTestMode, NetTime = 0, LocalTime = 1, DisconnetNet = 2);

/// The turns of the pop-up queue of the home screen, in order.
KEEPSAKE_ENUM(HomeStep, Start = 0, AdBenefitView = 1, SignView = 2, ThreeDayPackView = 3, FiveDayPackView = 4,
              MonthlyCardView = 5, GuidePropRewardView = 6, FeedBackView = 7, SubGetGemRewardView = 8,
              SubOrNewBieView = 9, ReserveGoldView = 10, LimitPackView = 11, GainCouponView = 12, End = 13);

/// The tabs of the bottom bar, left to right.
KEEPSAKE_ENUM(HomeTabType, Shop = 0, Gift = 1, Home = 2, Photo = 3, Vip = 4);

/// Which of two alternating offers was shown last.
KEEPSAKE_ENUM(SubNewBieType, None = 0, Subscription = 1, NewBie = 2);

/// Where a toast appears.
KEEPSAKE_ENUM(MessagePos, Top = 0, Middle = 1, Bottom = 2);

}  // namespace keepsake

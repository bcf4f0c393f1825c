#pragma once

#include "framework/platform/CorvaneGameEntryBase.h"

namespace keepsake {

class AdBenefitComponent;
class AdComponent;
class AlbumComponent;
class CommercialPackComponent;
class CorvaneBuiltinDataComponent;
class CouponComponent;
class CurrencyComponent;
class DailyPackComponent;
class DurezAnalytics;
class ExpComponent;
class FailLimitPackComponent;
class GamingComponent;
class GiftComponent;
class GirlsComponent;
class GuideComponent;
class HomeComponent;
class IAPComponent;
class LevelComponent;
class LimitPackComponent;
class LinkPackComponent;
class MonthlyCardComponent;
class PictureComponent;
class PlatformComponent;
class PrizeComponent;
class PropItemComponent;
class ReserveGoldCompent;
class ResponseKeyComponent;
class RewardComponent;
class ShopComponent;
class SigninComponent;
class TimeComponent;

/// The way to every component of the game: `GameEntry::Currency->Add(...)`. Include the header of the component you
/// call. The slots are filled before the first procedure runs.
class GameEntry : public CorvaneGameEntryBase {
public:
    /// The same object as in the base's slot.
    static inline Ref<PlatformComponent> Platform;
    static inline Ref<CorvaneBuiltinDataComponent> BuiltinData;
    static inline Ref<DurezAnalytics> Analytics;
    static inline Ref<GamingComponent> Gaming;
    static inline Ref<CurrencyComponent> Currency;
    static inline Ref<ShopComponent> Shop;
    static inline Ref<RewardComponent> Reward;
    static inline Ref<AdComponent> Ad;
    static inline Ref<AdBenefitComponent> AdBenefit;
    static inline Ref<LevelComponent> Level;
    static inline Ref<AlbumComponent> Album;
    static inline Ref<PropItemComponent> PropItem;
    static inline Ref<GuideComponent> Guide;
    static inline Ref<PictureComponent> Picture;
    static inline Ref<ResponseKeyComponent> ResponseKey;
    static inline Ref<HomeComponent> Home;
    static inline Ref<SigninComponent> Signin;
    static inline Ref<GiftComponent> Gift;
    static inline Ref<ReserveGoldCompent> ReserveGold;
    static inline Ref<ExpComponent> Exp;
    static inline Ref<GirlsComponent> Girls;
    static inline Ref<PrizeComponent> Prize;
    static inline Ref<TimeComponent> Time;
    static inline Ref<LinkPackComponent> LinkPack;
    static inline Ref<DailyPackComponent> DailyPack;
    static inline Ref<FailLimitPackComponent> FailLimitPack;
    static inline Ref<CommercialPackComponent> CommercialPack;
    static inline Ref<LimitPackComponent> LimitPack;
    static inline Ref<CouponComponent> Coupon;
    static inline Ref<IAPComponent> IAP;
    static inline Ref<MonthlyCardComponent> MonthlyCard;

    /// For the parts below the match that hold back while one is on screen.
    static bool IsMatchOnScreen();

private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void FillFrameworkSlots();
    void FillGameSlots();

    /// In real seconds since the start.
    double _singularNextRetry = 0;
    bool _singularPaused = false;
};

}  // namespace keepsake

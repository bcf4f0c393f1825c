/*
 * Holds the coupons in one saved list, with the index of the one in force. They come in through
 * ReceiveCoupon and leave by use, or at a heartbeat once their end has passed. Each of these
 * changes goes through OnListChanged, which saves the list and picks the current coupon anew;
 * without that, an erased entry would leave _current at the wrong place. Init must run first, to
 * load the list and join the heartbeat.
 */
#include "game/store/coupons/CouponComponent.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/StoreEvents.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/coupons/CouponGainView.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {
namespace {

/// The bundles, then gold and gems.
constexpr std::array CanUseCouponPayId{2, 3, 4, 5, 6, 27, 28, 29, 30, 31, 32};

constexpr int AdBenefitCouponSale = 2;
constexpr int AdBenefitCouponDurationHours = 12;
constexpr char AdBenefitCouponEventId[] = "ad_benefit_first_cycle";

// A coupon's "event_type" in the reports.
constexpr int PushedEventType = 2;
constexpr int ShownEventType = 9;

// Turns a JsonError into a warning and an empty result, so a bad text costs only itself; other
// exceptions pass through.
template <class T>
std::optional<T> ReadOrWarn(std::string_view json, std::string_view what) {
    try {
        return FromJson<T>(json);
    } catch (const JsonError& error) {
        Log::Warning(Format("{0} cannot be read and is ignored: {1}", what, error.what()));
        return std::nullopt;
    }
}

// A multiplier of 3 beats 2 whatever their ends; of two 2s, the one that ends first wins. Equal
// coupons are not better, so the earlier in the list stays.
bool IsBetter(const CouponData& coupon, const CouponData& other) {
    return coupon.Sale() != other.Sale() ? coupon.Sale() > other.Sale() : coupon.endTime < other.endTime;
}

}  // namespace

KEEPSAKE_SCRIPT(CouponComponent);

void CouponComponent::Init() {
    const std::string stored = GameEntry::Setting->GetString(Constant::Setting::CouponListKey);
    if (auto list = ReadOrWarn<std::vector<CouponData>>(stored, "The list of coupons")) _couponDataList = *list;
    CheckCoupon();
    // CheckCoupon returns early when nothing has expired, so the current coupon still has to be
    // picked here.
    UpdateCurCoupon();
    GameEntry::Time->onHeartBeat.Add(this, &CouponComponent::CheckCoupon);
}

const CouponData* CouponComponent::CurCoupon() const {
    return _current ? &_couponDataList.at(*_current) : nullptr;
}

bool CouponComponent::CanPayUseCoupon(int payId) const {
    return _current && std::ranges::count(CanUseCouponPayId, payId) > 0;
}

int CouponComponent::MultiplierFor(int payId) const {
    return CanPayUseCoupon(payId) ? CurCoupon()->Sale() : 1;
}

std::vector<int> CouponComponent::Redeem(int payId, std::vector<int> counts) {
    if (!CanPayUseCoupon(payId)) return counts;
    // Has to come before OnCouponUse, which erases the coupon being read. With a multiplier of 2,
    // counts of 100 and 3 become 200 and 6.
    for (int& count : counts) count = SaturatingMultiply(count, CurCoupon()->Sale());
    OnCouponUse();
    return counts;
}

void CouponComponent::OnCouponUse() {
    if (!_current) return;
    // A used coupon is erased, not marked with isUse. The event fires last, so listeners find the
    // next coupon already current.
    _couponDataList.erase(_couponDataList.begin() + static_cast<std::ptrdiff_t>(*_current));
    OnListChanged();
    GameEntry::Event->Fire(CouponEvent{CouponEventType::CouponUse});
}

void CouponComponent::GetCouponPush(const std::string& taskId, const std::string& jsonStr) {
    if (jsonStr.empty()) return;
    auto coupon = ReadOrWarn<CouponData>(jsonStr, "A pushed coupon");
    // Zero and negative integers pass this test and are stored; UpdateCurCoupon passes over such a
    // multiplier.
    if (!coupon || !coupon->HasIntegerTerms()) {
        Log::Warning(Format("A pushed coupon without whole-number terms is dropped: {0}", jsonStr));
        return;
    }
    coupon->task_id = taskId;
    ReceiveCoupon(*coupon, false);
    GameEntry::Analytics->OnShuShuPushEventGet(coupon->event_id, coupon->LimitTime(), 0, PushedEventType, "");
}

// The terms are written as texts, like those of a pushed coupon, but there is no task_id and no
// report to the analytics.
void CouponComponent::GetAdBenefitFirstCycleCoupon() {
    CouponData coupon;
    coupon.event_id = AdBenefitCouponEventId;
    coupon.limit_time = ToString(AdBenefitCouponDurationHours);
    coupon.sale = ToString(AdBenefitCouponSale);
    ReceiveCoupon(coupon, false);
}

void CouponComponent::ReceiveCoupon(CouponData couponData, bool isShowed) {
    const int now = CommonTools::GetDateTimeConvertString(GameEntry::Time->CurrentTime());
    // Overwrites any end that came with the coupon. The sum saturates, so a very long lifetime
    // cannot wrap round into the past.
    couponData.endTime = SaturatingAdd(now, couponData.LifetimeSeconds());
    couponData.isShowed = isShowed;
    couponData.isUse = false;
    _couponDataList.push_back(std::move(couponData));
    OnListChanged();
}

bool CouponComponent::CheckOpenGainCouponView() const {
    // False for an empty list, as all_of holds when there is nothing to test.
    return !std::ranges::all_of(_couponDataList, &CouponData::isShowed);
}

void CouponComponent::OpenGainCouponView(bool isHomeStep) {
    CouponGainData gained{{}, isHomeStep};
    for (CouponData& coupon : _couponDataList) {
        // Sets the mark and yields the earlier one in a single step, so a coupon is listed and
        // reported only the first time.
        if (std::exchange(coupon.isShowed, true)) continue;
        gained.sales.push_back(coupon.Sale());
        GameEntry::Analytics->OnShuShuEventShowEvent(Constant::AnalyticsID::EVENT_SHOW, coupon.event_id,
                                                     coupon.LifetimeSeconds(), 0, ShownEventType);
    }
    OnListChanged();
    UIExtension::OpenUIForm(UIFormId::CouponGainView, gained);
}

void CouponComponent::CheckCoupon() {
    const DateTime now = GameEntry::Time->CurrentTime();
    // A coupon whose end equals now is kept. When nothing is erased, the heartbeat neither saves
    // nor fires.
    if (std::erase_if(_couponDataList, [now](const CouponData& coupon) { return coupon.End() < now; }) == 0) return;
    OnListChanged();
    GameEntry::Event->Fire(CouponEvent{CouponEventType::CouponExpired});
}

void CouponComponent::OnListChanged() {
    SaveCoupon();
    UpdateCurCoupon();
}

void CouponComponent::UpdateCurCoupon() {
    const DateTime now = GameEntry::Time->CurrentTime();
    // Cleared first, since the old index may lie outside the changed list and CurCoupon() is
    // called in the loop.
    _current.reset();
    for (size_t i = 0; i < _couponDataList.size(); ++i) {
        const CouponData& coupon = _couponDataList[i];
        if (coupon.isUse || coupon.End() < now || coupon.Sale() <= 0) continue;
        if (!_current || IsBetter(coupon, *CurCoupon())) _current = i;
    }
}

void CouponComponent::SaveCoupon() const {
    const std::string json = ToJson(_couponDataList);
    GameEntry::Setting->SetString(Constant::Setting::CouponListKey, json);
    CorvaneDebug::Log(json);
}

}  // namespace keepsake

/*
 * Shows rewarded videos and keeps count of the watched ones in the settings. A request with a
 * scene is first checked against that scene's cap; Show then hands the platform a callback, and
 * only a successful reward video raises the counts and reaches the caller. Each scene has a stored
 * count and the time of its last view, and that time decides whether the count still belongs to
 * today.
 */
#include "game/platform/AdComponent.h"

#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/offers/ladder/AdBenefitComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

namespace Keys = Constant::Setting;

constexpr int NoCap = std::numeric_limits<int>::max();

int DailyCap(AdVideoScene scene) {
    switch (scene) {
        case AdVideoScene::ShopFreeGold: return Constant::Shop::FreeGoldLimitDaily;
        case AdVideoScene::GameVictoryView: return Constant::DoubleGetVideoLimitDaily;
        case AdVideoScene::GameFailDoubleGold: return Constant::GameFailDoubleGoldLimitDaily;
        default: return NoCap;
    }
}

// Today runs from midnight up to, but not including, the next midnight on the game's clock,
// compared in UTC milliseconds. Text that isn't a number is read as 0, a moment in 1970, and so
// isn't today.
bool IsToday(std::string_view unixMillis) {
    const DateTime today = GameEntry::Time->CurrentTime().Date();
    const int64_t millis = TryParse<int64_t>(unixMillis).value_or(0);
    return millis >= today.ToUtc().ToUnixMilliseconds() && millis < today.AddDays(1).ToUtc().ToUnixMilliseconds();
}

void CountUp(std::string_view key) {
    // The cut to NoCap - 1 comes before the addition, so a count at the int maximum stays there
    // instead of overflowing.
    GameEntry::Setting->SetInt(key, std::min(GameEntry::Setting->GetCount(key), NoCap - 1) + 1);
}

}  // namespace

KEEPSAKE_SCRIPT(AdComponent);

bool AdComponent::ShowRewardVideo(AdVideoScene scene, std::string_view id, OnRewarded onRewarded) {
    if (IsVideoCountOverLimit(scene, DailyCap(scene))) return false;
    Show(scene, id, std::move(onRewarded));
    return true;
}

bool AdComponent::ShowRewardVideo(std::string_view id, OnRewarded onRewarded) {
    Show(std::nullopt, id, std::move(onRewarded));
    return true;
}

void AdComponent::Show(std::optional<AdVideoScene> scene, std::string_view id, OnRewarded onRewarded) {
    const auto onResult = [this, scene, onRewarded](const CorvaneAdData& ad) {
        if (scene) CorvaneDebug::Log("ShowRewardVideo CorvaneAdData");
        if (ad.mStatus != CallBackStatus::CALL_SUCCESS || ad.mType != AdsType::AT_RewardVideo) return;
        // Counting comes before the caller's callback, so its handler already reads the new
        // totals.
        if (scene) AddAdVideoDailyCount(*scene);
        CompleteRewardVideo();
        onRewarded(ad);
    };
    GameEntry::Platform->ShowConfigAd(AdsType::AT_RewardVideo, id, {this, onResult});
}

bool AdComponent::IsVideoCountOverLimit(AdVideoScene scene, int limit) {
    const std::string lastView = GameEntry::Setting->GetString(Format(Keys::AdVideoTime, scene));
    // With no recorded view the scene is under its limit, whatever the limit is.
    if (lastView.empty()) return false;
    // With a limit of 3, the third view today brings the count to 3 and the next request is
    // refused.
    if (IsToday(lastView)) return GetVideoCountDaily(scene) >= limit;
    GameEntry::Setting->SetInt(Format(Keys::AdVideoDailyCount, scene), 0);
    return false;
}

int AdComponent::GetVideoCountDaily(AdVideoScene scene) const {
    return GameEntry::Setting->GetCount(Format(Keys::AdVideoDailyCount, scene));
}

int AdComponent::GetRewardVideoTotalCount() const {
    return GameEntry::Setting->GetCount(Keys::RewardVideoTotalCountKey);
}

// The count and the time belong together: without a stored time, IsVideoCountOverLimit ignores the
// count.
void AdComponent::AddAdVideoDailyCount(AdVideoScene scene) {
    CountUp(Format(Keys::AdVideoDailyCount, scene));
    const int64_t now = GameEntry::Time->CurrentTime().ToUtc().ToUnixMilliseconds();
    GameEntry::Setting->SetString(Format(Keys::AdVideoTime, scene), ToString(now));
}

void AdComponent::CompleteRewardVideo() {
    CountUp(Keys::RewardVideoTotalCountKey);
    GameEntry::Analytics->OnShuShuUserAddDic(Constant::AnalyticsID::TOTAL_REWARDAD_COUNT, 1);
    if (GameEntry::AdBenefit) GameEntry::AdBenefit->AddWeeklyVideoProgress();
}

}  // namespace keepsake

/*
 * Keeps purchase events in the settings and sends them one by one to the phone side until each is
 * accepted. `AddPurchase` merges the stored queue, adds what is new, saves, and then calls
 * `Flush`, which stops at the first refusal. One settings key per order and event serves both as
 * the queue's key and as the mark that the event was accepted. That mark is what prevents a second
 * report.
 */
#include "game/platform/SingularQueue.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/SettingKeys.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

namespace Names = Constant::AnalyticsID;
namespace Keys = Constant::Setting;

constexpr double MediumFromUsd = 10;
constexpr double HighAboveUsd = 30;

struct Purchase {
    int shopId;
    int purchaseNum;
    double priceUsd;

    void Fields(JsonFields& json) {
        json(Names::SingularShopId, shopId)(Names::SingularPurchaseNum, purchaseNum)(Names::SingularAmount, priceUsd);
    }
};

// Stored as finished JSON, so an event sent after a restart carries the values of the original
// purchase.
struct Payload {
    std::string eventName;
    Purchase properties;

    void Fields(JsonFields& json) { json("event_name", eventName)("properties", properties); }
};

// The lower limit is included and the upper one is not: 9.99 gives only the success event, 10 and
// 30 add the medium one, 30.01 adds the high one.
std::vector<std::string> EventsFor(double priceUsd) {
    if (priceUsd > HighAboveUsd) return {Names::SingularPurchaseSuccess, Names::SingularPurchaseHigh};
    if (priceUsd >= MediumFromUsd) return {Names::SingularPurchaseSuccess, Names::SingularPurchaseMedium};
    return {Names::SingularPurchaseSuccess};
}

}  // namespace

void SingularQueue::AddPurchase(int shopId, std::string_view orderId, int purchaseNum, double priceUsd) {
    try {
        // Must come before anything is added, as merging replaces `_pending` as a whole.
        MergeStored();
        for (const std::string& event : EventsFor(priceUsd)) {
            const std::string key = Format("{0}{1}.{2}", Keys::SingularSentEventPrefix, orderId, event);
            // Skips an event that was accepted or is already waiting, so the same order can be
            // added twice without a second report.
            if (!GameEntry::Setting->GetBool(key) && !_pending.Contains(key))
                _pending.Set(key, ToJson(Payload{event, {shopId, purchaseNum, priceUsd}}));
        }
        // Saved before the sending starts, so the purchase is kept if the app ends during it.
        Store();
        Flush();
    } catch (const std::exception& error) {
        Log::Warning(Format("Singular purchase tracking failed: {0}", error.what()));
    }
}

void SingularQueue::Flush() {
    try {
        MergeStored();
        while (!_pending.empty()) {
            // A copy, not a reference, since `Remove` below destroys the entry while the key is
            // still in use.
            const auto [key, payload] = *_pending.begin();
            // An entry that is already marked is only removed, not sent again. A refused one stays
            // at the front for the next flush.
            if (!GameEntry::Setting->GetBool(key) && !Send(payload)) return;
            GameEntry::Setting->SetBool(key, true);
            _pending.Remove(key);
            Store();
        }
    } catch (const std::exception& error) {
        Log::Warning(Format("Singular pending events retained: {0}", error.what()));
    }
}

void SingularQueue::MergeStored() {
    if (_isMerged) return;
    try {
        if (auto stored = GameEntry::Setting->GetObject<decltype(_pending)>(Keys::SingularPendingEvents))
            _pending = std::move(*stored);
    } catch (const JsonError& error) {
        SetAsideUnreadable(error);
    }
    // Reached after an unreadable queue too, but not after another kind of exception, so the next
    // call then tries to load again.
    _isMerged = true;
}

void SingularQueue::SetAsideUnreadable(const std::exception& error) {
    SettingComponent& settings = *GameEntry::Setting;
    // The raw text is copied before the original key is removed, so it exists under at least one
    // key at each step.
    settings.SetString(Keys::SingularUnreadableEvents, settings.GetString(Keys::SingularPendingEvents));
    settings.Remove(Keys::SingularPendingEvents);
    Log::Error(Format("{0} cannot be read and is kept under {1}; purchases from now on are reported. {2}",
                      Keys::SingularPendingEvents, Keys::SingularUnreadableEvents, error.what()));
}

void SingularQueue::Store() const {
    GameEntry::Setting->SetObject(Keys::SingularPendingEvents, _pending);
    GameEntry::Setting->Save();
}

bool SingularQueue::Send(std::string_view payload) {
    try {
        // Any answer but "accepted" is a refusal, and so is an exception. In both cases the event
        // stays pending.
        return GameEntry::Platform->CustomMethodByString(Names::SingularTrackAction, payload) == "accepted";
    } catch (const std::exception& error) {
        Log::Warning(Format("Singular bridge unavailable: {0}", error.what()));
        return false;
    }
}

}  // namespace keepsake

/*
 * Takes each reading from one of two bases, the network time that it counts on itself or the
 * device's clock, and adds the developers' offset to either. A request runs as a routine across
 * frames and ends in one place, where the waiting callbacks are called whether or not a time was
 * accepted. An accepted time and a changed offset share one announcement, which needs the reading
 * from before the change. The heartbeat runs beside this and shares the noted day with it, so that
 * a new day is reported once, by whichever sees it first.
 */
#include "game/shell/time/TimeComponent.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/events/ShellEvents.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr char TimeFilePath[] = "/Corvane/time.txt";
constexpr char StoredPattern[] = "yyyy-MM-dd HH:mm:ss";
constexpr char HttpDatePattern[] = "R";
constexpr double HeartBeatSeconds = 1;
constexpr int DaysInWeek = 7;

}  // namespace

KEEPSAKE_SCRIPT(TimeComponent);

TimeComponent::TimeComponent() : _timeServerUrl(std::string(Network::HostAlias).append(TimeFilePath)) {}

void TimeComponent::Bind(Binder& layout) {
    layout.Value("timeServerUrl", _timeServerUrl);
    layout.Value("timeTestMode", _timeTestMode);
}

void TimeComponent::Init() {
    GetNetworkTime();
    StartRoutine(Beat());
}

Routine TimeComponent::Beat() {
    co_await NextFrame();
    // Each beat is due a second after the last was due, not after it came: else the clock would lose a little each
    // time.
    for (double due = Clock::Time();; due += HeartBeatSeconds) {
        // An exception that left this loop would end the routine, and the heartbeat with it.
        Guarded([this] { HeartBeat(); });
        // A beat due at 10 that comes at 10.2 waits 0.8 seconds, so the next is still due at 11.
        co_await Seconds(due + HeartBeatSeconds - Clock::Time());
    }
}

void TimeComponent::HeartBeat() {
    const DateTime oldTime = CurrentTime();
    // The device's clock moves by itself; only the network time has to be counted on.
    if (_isNetTime) _netTime = _netTime.AddSeconds(HeartBeatSeconds);
    const DateTime now = CurrentTime();
    if (UpdateLastDayOfYear(now))
        GameEntry::Event->FireNow(TimeChangedEventArgs{oldTime, now, TimeChangeType::HeartBeat, true});
    onHeartBeat.EmitGuarded(now);
}

DateTime TimeComponent::CurrentTime() const {
    return (_isNetTime ? _netTime : Clock::Now()) + _gmMockOffset;
}

void TimeComponent::GetNetworkTime(Callback<> callback) {
    // Queued before the test below, so that a callback which joins a request under way is called
    // with the rest.
    if (callback) _pendingNetworkTimeCallbacks.push_back(std::move(callback));
    if (_isCheckingNetTime) return;
    _isCheckingNetTime = true;
    // Readings come from the device's clock until an answer is accepted, and stay with it after a
    // failure.
    _isNetTime = false;
    StartRoutine(RequestNetworkTime());
}

Routine TimeComponent::RequestNetworkTime() {
    HttpRequest request({.url = _timeServerUrl, .method = HttpMethod::Head});
    // The wait comes before the first test, so even a request that is done at once ends in a later
    // frame.
    do {
        co_await NextFrame();
    } while (!request.IsDone());
    // Whatever a listener throws, the request must end, or no other could ever start.
    Guarded([&] { AcceptNetworkTime(request.Response()); });
    CompleteRequest();
}

void TimeComponent::AcceptNetworkTime(const HttpResponse& response) {
    if (!response.Succeeded()) return Log::Error("Failed to get network time: " + response.error);
    const std::string header = response.Header("Date");
    if (header.empty()) return Log::Error("Date header not found in response.");
    const std::optional<DateTime> utc = DateTime::TryParseExact(header, HttpDatePattern);
    if (!utc) return Log::Error("Failed to parse date string: " + header);

    // Must be read before the base is set, since the reading changes with it.
    const DateTime oldTime = CurrentTime();
    SetBase(utc->ToLocal(), true);
    AnnounceChange(oldTime, TimeChangeType::NetworkSync);
    onGetNetTime.EmitGuarded(CurrentTime());
    CorvaneDebug::Log("Successfully get network time: " + GetTimeString(_netTime));
}

void TimeComponent::SetBase(DateTime base, bool isFromNetwork) {
    _netTime = base;
    _isNetTime = isFromNetwork || _timeTestMode == TimeTestMode::LocalTime;
}

void TimeComponent::CompleteRequest() {
    _isCheckingNetTime = false;
    // The flag is already down and the list swapped out, so a callback may ask for the time again:
    // that starts a new request and fills a new list, not the one this loop walks.
    for (const Callback<>& callback : std::exchange(_pendingNetworkTimeCallbacks, {})) {
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Error(std::string("Network time callback failed: ") + error.what());
        }
    }
}

std::string TimeComponent::GetTimeString(DateTime time) {
    return time.ToString(StoredPattern);
}

DateTime TimeComponent::GetConvertIntDateTime(std::string_view text) const {
    return DateTime::TryParseExact(text, StoredPattern).value_or(CurrentTime());
}

DateTime TimeComponent::GetNextMonday(DateTime time) {
    // Counts Sunday as 0. Wednesday, 3, gives 2 and so 5 days ahead; Monday gives 0 and a full 7;
    // Sunday gives 6 and so 1.
    const int daysSinceMonday = (time.DayOfWeek() + DaysInWeek - 1) % DaysInWeek;
    return time.Date().AddDays(DaysInWeek - daysSinceMonday);
}

void TimeComponent::AddGmMockDays(int days) {
    // Zero would otherwise be announced as `GMSubDay`.
    if (days == 0) return;
    SetGmMockOffset(_gmMockOffset + TimeSpan::FromDays(days),
                    days > 0 ? TimeChangeType::GMAddDay : TimeChangeType::GMSubDay);
}

void TimeComponent::ResetGmMockTime() {
    SetGmMockOffset({}, TimeChangeType::GMReset);
}

void TimeComponent::SetGmMockOffset(TimeSpan offset, TimeChangeType change) {
    const DateTime oldTime = CurrentTime();
    _gmMockOffset = offset;
    AnnounceChange(oldTime, change);
}

void TimeComponent::AnnounceChange(DateTime oldTime, TimeChangeType change) {
    const DateTime now = CurrentTime();
    // Fires even when the day stays the same; the last argument tells the two cases apart.
    GameEntry::Event->FireNow(TimeChangedEventArgs{oldTime, now, change, UpdateLastDayOfYear(now)});
    onHeartBeat.EmitGuarded(now);
}

bool TimeComponent::UpdateLastDayOfYear(DateTime now) {
    // The first call has nothing to compare with and gives false. Any difference counts, so day
    // 365 to day 1 at New Year does, and so does a step back.
    const std::optional<int> before = std::exchange(_lastDayOfYear, now.DayOfYear());
    return before && before != _lastDayOfYear;
}

}  // namespace keepsake

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "game/data/enums/ShellEnums.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct HttpResponse;

/// The game's clock, which every daily limit and countdown reads. It takes the time from the web host once and then
/// counts it on by its own heartbeat, so that setting the device's clock gains nothing; until then, and offline, it is
/// the device's. All times are local wall time. It may be read and subscribed to before `Init`.
///
/// It fires `TimeChangedEventArgs` at once when it is set, and when a heartbeat crosses into a new day.
///
/// In a layout: `timeServerUrl`, and `timeTestMode`: `LocalTime` trusts every time the clock is set to, for tests on a
/// machine; `NetTime` (the default) and `DisconnetNet` trust only the network's.
class TimeComponent : public Component {
public:
    /// Every second of scaled time, and whenever the clock is set.
    Signal<DateTime> onHeartBeat;
    /// After each successful synchronisation.
    Signal<DateTime> onGetNetTime;

    TimeComponent();
    void Bind(Binder& layout) override;

    /// Asks for the network time and starts the heartbeat.
    void Init();
    void HeartBeat();

    DateTime CurrentTime() const;
    /// Whether the time came from the network. False while a request is under way.
    bool IsNetTime() const { return _isNetTime; }
    /// Synchronises, or joins the request under way. The callback runs in a later frame, also after a failure: test
    /// `IsNetTime` in it. The clock never tries again by itself.
    void GetNetworkTime(Callback<> callback = {});

    /// "yyyy-MM-dd HH:mm:ss", the form that dates are stored in.
    static std::string GetTimeString(DateTime time);
    /// Reads such a text. An empty or damaged one gives the current time.
    DateTime GetConvertIntDateTime(std::string_view text) const;
    static DateTime GetNextDay(DateTime time) { return time.Date().AddDays(1); }
    /// The midnight that begins the first Monday after that day.
    static DateTime GetNextMonday(DateTime time);

    // For developers: whole days that are added to every reading.
    void AddGmMockDays(int days);
    void ResetGmMockTime();

private:
    Routine Beat();
    Routine RequestNetworkTime();
    void AcceptNetworkTime(const HttpResponse& response);
    void SetBase(DateTime base, bool isFromNetwork);
    void CompleteRequest();
    void SetGmMockOffset(TimeSpan offset, TimeChangeType change);
    void AnnounceChange(DateTime oldTime, TimeChangeType change);
    /// Notes the day, and says whether it differs from the one noted before.
    bool UpdateLastDayOfYear(DateTime now);

    std::string _timeServerUrl;
    DateTime _netTime;
    TimeSpan _gmMockOffset;
    bool _isNetTime = false;
    bool _isCheckingNetTime = false;
    std::vector<Callback<>> _pendingNetworkTimeCallbacks;
    std::optional<int> _lastDayOfYear;
    TimeTestMode _timeTestMode = TimeTestMode::NetTime;
};

}  // namespace keepsake

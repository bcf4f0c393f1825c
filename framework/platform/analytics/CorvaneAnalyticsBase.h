#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/platform/analytics/CorvaneAnalyticsData.h"
#include "framework/platform/records/ParamBag.h"

namespace keepsake {

/// The analytics that any game can send through the platform facade: events, whose parameters are texts; tracks, whose
/// parameters are typed and which name their vendors; and user properties.
class CorvaneAnalyticsBase : public Object {
public:
    using Text = std::string_view;

    // Events.

    void OnEvent(Text eventName, ParamBag param = {});
    void SendEvent(Text eventName, ParamBag param) { OnEvent(eventName, std::move(param)); }
    void SendEvent(Text eventName, Text key, Text value);
    void SendEvent(int id) { OnEvent(EventIdToName(id)); }
    void SendEvent(int id, Text key, Text value) { SendEvent(EventIdToName(id), key, value); }
    static std::string EventIdToName(int id);
    void OnEventUserProperty(Text eventName, Text param);

    void LevelStart(Text levelName) { SendEvent("level_start", "level_name", levelName); }
    void LevelEnd(Text levelName, int64_t time = 0, bool success = true);
    void DimensionName(Text eventName, Text name) { SendEvent(eventName, "nf_name", name); }
    void DimensionTime(Text eventName, Text time) { SendEvent(eventName, "nf_time", time); }
    /// Sends all the steps so far, for the first ten of a run.
    void NewPlayerStep(Text stepName);
    void OnPageStart(Text viewName);
    void OnPageEnd(Text viewName);
    void UserFunnel(Text viewName) { SendEvent(viewName, "game_event", "1"); }

    void OnProcessStartAction(Text p1, Text p2, Text p3, float score);
    void OnProcessCompleteAction(Text p1, Text p2, Text p3, float score);
    void OnProcessFailAction(Text p1, Text p2, Text p3, float score);
    /// A gain when `amount` is above 0, otherwise a cost.
    void OnResourceAction(Text currency, float amount, Text itemType, Text itemId);

    // Tracks.

    void Track(Text eventId, CorvaneAnalyticsData param, TrackType trackType);
    void Track(Text eventId, TrackType trackType) { Track(eventId, {}, trackType); }
    void Track(Text eventId, Text key, AnalyticsValue value, TrackType trackType);
    void TrackLevelStart(Text levelName) { Track("level_start", "level_name", levelName, TrackType::FB_SS_DT); }
    void TrackLevelEnd(Text levelName, int64_t time = 0, bool success = true);

    void TrackCorvaneTimer(Text eventId, CorvaneAnalyticsData param, TrackType trackType);
    void TrackCorvaneTimerStart(Text eventId) { TrackTimerAction(eventId, {}, "trackCorvaneTimerStart"); }
    void TrackCorvaneTimerPause(Text eventId) { TrackTimerAction(eventId, {}, "trackCorvaneTimerPause"); }
    void TrackCorvaneTimerResume(Text eventId) { TrackTimerAction(eventId, {}, "trackCorvaneTimerResume"); }
    void TrackCorvaneTimerEnd(Text eventId, CorvaneAnalyticsData param = {});

    // User properties. A value waits in its kind's batch until a call with `isUpdate`, or one with no arguments.

    void UserSetData(Text property, AnalyticsValue value, bool isUpdate) { _userSet.Set(property, value, isUpdate); }
    void UserSetData() { _userSet.Send(); }
    void UserSetOnceData(Text property, AnalyticsValue value, bool isUpdate) {
        _userSetOnce.Set(property, value, isUpdate);
    }
    void UserSetOnceData() { _userSetOnce.Send(); }
    void UserAdd(Text property, int64_t value, bool isUpdate) { _userAdd.Set(property, value, isUpdate); }
    void UserAdd() { _userAdd.Send(); }
    void DynamicCommonProperties(Text property, AnalyticsValue value, bool isUpdate) {
        _userPublic.Set(property, value, isUpdate);
    }
    void DynamicCommonProperties() { _userPublic.Send(); }

    // The same kinds with every value as a text, in batches of their own.

    void UserSet(Text property, Text value, bool isUpdate) { _userSet.SetText(property, value, isUpdate); }
    void UserSetOnce(Text property, Text value, bool isUpdate) { _userSetOnce.SetText(property, value, isUpdate); }
    void UserAddDic(Text property, int value, bool isUpdate) {
        _userAdd.SetText(property, std::to_string(value), isUpdate);
    }
    void UserPublic(Text property, Text value, bool isUpdate) { _userPublic.SetText(property, value, isUpdate); }

private:
    /// The waiting user properties of one kind.
    struct Batches {
        Text kind;
        CorvaneAnalyticsData typed;
        ParamBag texts;

        void Set(Text property, const AnalyticsValue& value, bool isUpdate);
        void Send();
        void SetText(Text property, Text value, bool isUpdate);
    };

    static constexpr int MaxNewPlayerSteps = 10;

    void TrackTimerAction(Text eventId, CorvaneAnalyticsData param, Text action);

    std::vector<std::string> _newPlayerSteps;
    Batches _userSet{"userSet"}, _userSetOnce{"userSetOnce"}, _userAdd{"userAdd"}, _userPublic{"userPublic"};
};

}  // namespace keepsake

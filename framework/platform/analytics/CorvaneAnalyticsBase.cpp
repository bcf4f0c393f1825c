/*
 * Turns a game's analytics calls into requests to the platform facade. Named events with text
 * parameters end in `OnEvent`; tracks carry typed parameters and get their event id here before
 * they go on. User properties gather in a typed and a text batch for each kind, and an update
 * sends the batch it belongs to and empties it. The facade is read from the game entry's slot at
 * each request, so the slot must be filled by then.
 */
#include "framework/platform/analytics/CorvaneAnalyticsBase.h"

#include "engine/core/Format.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"

namespace keepsake {

namespace {

constexpr int ResourceGain = 1;
constexpr int ResourceCost = 2;

PlatformComponentBase& Platform() {
    return *CorvaneGameEntryBase::Platform;
}

}  // namespace

void CorvaneAnalyticsBase::OnEvent(Text eventName, ParamBag param) {
    Platform().SendEvent(eventName, std::move(param), false);
}

void CorvaneAnalyticsBase::SendEvent(Text eventName, Text key, Text value) {
    OnEvent(eventName, {{std::string(key), std::string(value)}});
}

std::string CorvaneAnalyticsBase::EventIdToName(int id) {
    return Format("Event{0}", id);
}

void CorvaneAnalyticsBase::OnEventUserProperty(Text eventName, Text param) {
    Platform().OnEventUserProperty(eventName, param);
}

void CorvaneAnalyticsBase::LevelEnd(Text levelName, int64_t time, bool success) {
    ParamBag param{{"level_name", std::string(levelName)}};
    // A failed level is told by the absence of this parameter, and a time of 0 or less is left out
    // too.
    if (success) param.Set("success_bool", ToString(true));
    if (time > 0) param.Set("nf_time_long", ToString(time));
    OnEvent("level_end", std::move(param));
}

void CorvaneAnalyticsBase::NewPlayerStep(Text stepName) {
    // From the eleventh step on, nothing is stored or sent. Before that each event carries the
    // whole path: steps "a" and "b" send "a", then "a|b".
    if (std::ssize(_newPlayerSteps) >= MaxNewPlayerSteps) return;
    _newPlayerSteps.emplace_back(stepName);
    SendEvent("step", "step", Join(_newPlayerSteps, "|"));
}

void CorvaneAnalyticsBase::OnPageStart(Text viewName) {
    UserFunnel(Format("{0}_Start", viewName));
}

void CorvaneAnalyticsBase::OnPageEnd(Text viewName) {
    UserFunnel(Format("{0}_End", viewName));
}

void CorvaneAnalyticsBase::OnProcessStartAction(Text p1, Text p2, Text p3, float score) {
    Platform().OnProcessAction("start", p1, p2, p3, score);
}

void CorvaneAnalyticsBase::OnProcessCompleteAction(Text p1, Text p2, Text p3, float score) {
    Platform().OnProcessAction("complete", p1, p2, p3, score);
}

void CorvaneAnalyticsBase::OnProcessFailAction(Text p1, Text p2, Text p3, float score) {
    Platform().OnProcessAction("fail", p1, p2, p3, score);
}

void CorvaneAnalyticsBase::OnResourceAction(Text currency, float amount, Text itemType, Text itemId) {
    // The amount keeps its sign: -5 goes out as a cost of -5, and 0 counts as a cost.
    Platform().OnResourceAction(amount > 0 ? ResourceGain : ResourceCost, currency, amount, itemType, itemId);
}

void CorvaneAnalyticsBase::Track(Text eventId, CorvaneAnalyticsData param, TrackType trackType) {
    param.EventId = eventId;
    Platform().Track(eventId, &param, trackType);
}

void CorvaneAnalyticsBase::Track(Text eventId, Text key, AnalyticsValue value, TrackType trackType) {
    Track(eventId, {{key, std::move(value)}}, trackType);
}

void CorvaneAnalyticsBase::TrackLevelEnd(Text levelName, int64_t time, bool success) {
    // Unlike `LevelEnd`, this sends `success` as a boolean in both cases.
    CorvaneAnalyticsData param{{"level_name", levelName}, {"success", success}};
    if (time > 0) param.SetValue("nf_time", static_cast<double>(time));
    Track("level_end", std::move(param), TrackType::FB_SS_DT);
}

void CorvaneAnalyticsBase::TrackCorvaneTimer(Text eventId, CorvaneAnalyticsData param, TrackType trackType) {
    param.EventId = eventId;
    // The facade takes a timer's bag as const, so the track type has to be added here; `Track`
    // leaves that to the facade.
    param.SetValue(CorvaneAnalyticsData::TrackTypeKey, static_cast<int>(trackType));
    Platform().TrackCorvaneTimer(eventId, &param);
}

void CorvaneAnalyticsBase::TrackCorvaneTimerEnd(Text eventId, CorvaneAnalyticsData param) {
    TrackTimerAction(eventId, std::move(param), "trackCorvaneTimerEnd");
}

void CorvaneAnalyticsBase::TrackTimerAction(Text eventId, CorvaneAnalyticsData param, Text action) {
    param.SetValue("TrackCorvaneTimerAction", action);
    TrackCorvaneTimer(eventId, std::move(param), TrackType::DT);
}

void CorvaneAnalyticsBase::Batches::Set(Text property, const AnalyticsValue& value, bool isUpdate) {
    // The record names a batch after its latest property: "a" followed by "b" with an update sends
    // both under the id "b".
    typed.EventId = property;
    typed.SetValue(property, value);
    if (isUpdate) Send();
}

void CorvaneAnalyticsBase::Batches::Send() {
    // The batch is emptied before the request runs, so its values are not sent again if the
    // request throws. An empty batch makes no request.
    if (typed.Count() > 0) Platform().OnUserProperty(kind, std::exchange(typed, {}).ToString());
}

void CorvaneAnalyticsBase::Batches::SetText(Text property, Text value, bool isUpdate) {
    texts.Set(std::string(property), std::string(value));
    // `Send` looks at the typed batch alone; waiting texts leave with the next text update of
    // their kind.
    if (isUpdate) Platform().OnUserProperty(kind, ToJson(std::exchange(texts, {})));
}

}  // namespace keepsake

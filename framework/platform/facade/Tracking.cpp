// The facade's analytics and crash reports.
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/analytics/CorvaneAnalyticsData.h"
#include "framework/platform/backends/CorvanePlatformInterface.h"

namespace keepsake {

namespace Action = CorvaneConstant::ActionName;

// The bag is a copy, so the added mark does not reach the caller's. An empty bag is sent as empty
// text rather than as an empty JSON object; with isShuShu set it holds at least the mark.
void PlatformComponentBase::SendEvent(Text eventName, ParamBag param, bool isShuShu) {
    if (isShuShu) param.Set("ShuShu", "true");
    SendEvent(eventName, param.empty() ? "" : ToJson(param));
}

// Writes the track type into the caller's own object, where it remains after the call. With a null
// param the event goes out with empty text and the track type is not sent.
void PlatformComponentBase::Track(Text eventName, CorvaneAnalyticsData* param, TrackType trackType) {
    if (param) param->SetValue(CorvaneAnalyticsData::TrackTypeKey, static_cast<int>(trackType));
    Platform().OnTrack(eventName, param ? param->ToString() : "");
}

// The exception goes three ways: to the local log, as a plain text line holding just the stack
// trace, and to the platform with name and reason.
void PlatformComponentBase::RecordCustomException(Text name, Text reason, Text stackTrace) {
    CorvaneDebug::LogEST(StackTrace(stackTrace), "{0}-{1}", name, reason);
    LogNormal(stackTrace);
    Platform().RecordCustomException(name, reason, stackTrace);
}

void PlatformComponentBase::SendEvent(Text eventName, Text paramJson) {
    Platform().OnEventCount(eventName, paramJson);
}

// Null and a param without values are both sent as empty text. The param is const here, so no
// track type is added as in Track.
void PlatformComponentBase::TrackCorvaneTimer(Text eventName, const CorvaneAnalyticsData* param) {
    Platform().OnTrackCorvaneTimer(eventName, param && param->Count() > 0 ? param->ToString() : "");
}

void PlatformComponentBase::OnUserProperty(Text eventName, Text param) {
    Platform().OnUserProperty(eventName, param);
}

void PlatformComponentBase::OnEventUserProperty(Text eventName, Text param) {
    Platform().OnEventUserProperty(eventName, param);
}

void PlatformComponentBase::OnProcessAction(Text status, Text p1, Text p2, Text p3, float score) {
    Platform().OnProcessAction(status, p1, p2, p3, score);
}

void PlatformComponentBase::OnResourceAction(int resourceType, Text currency, float amount, Text itemType,
                                             Text itemId) {
    Platform().OnResourceAction(resourceType, currency, amount, itemType, itemId);
}

// A backend call of its own, apart from SendEvent with isShuShu, which sends an ordinary event
// marked "ShuShu".
void PlatformComponentBase::ShuShuEvent(Text eventName, Text paramJson) {
    Platform().ShuShuEvent(eventName, paramJson);
}

void PlatformComponentBase::ShuShuPublicEvent(Text paramJson) {
    Platform().ShuShuPublicEvent(paramJson);
}

void PlatformComponentBase::ShuShuActionPublicEvent(Text paramJson) {
    Platform().ShuShuActionPublicEvent(paramJson);
}

void PlatformComponentBase::ShuShuUserProperties(Text paramJson) {
    Platform().ShuShuUserProperties(paramJson);
}

void PlatformComponentBase::SendGameWinNum(int num) {
    Platform().SendGameWinNum(num);
}

// Takes the route of the custom methods, where CustomMethod leaves this action out of its own log.
void PlatformComponentBase::LogNormal(Text param) {
    CustomMethod(Action::LogNormal, param);
}

// Unlike LogNormal, this is meant to be paired with LogPerfStop, and both hand their text on
// unchanged.
void PlatformComponentBase::LogPerfStart(Text param) {
    CustomMethod(Action::LogPerfStart, param);
}

void PlatformComponentBase::LogPerfStop(Text param) {
    CustomMethod(Action::LogPerfStop, param);
}

}  // namespace keepsake

/*
 * Holds the typed parameters of an event and writes them as JSON, handing the same text to the
 * local record, the log and the caller.
 */
#include "framework/platform/analytics/CorvaneAnalyticsData.h"

#include "engine/core/Json.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/analytics/AnalyticsLogRecorder.h"

namespace keepsake {

template <>
void JsonCodec<AnalyticsValue>::Write(Json& json, const AnalyticsValue& written) {
    // The codec follows the type held, so the integer 5 is written as 5 and the text "5" keeps its
    // quotes.
    std::visit([&]<class T>(const T& value) { JsonCodec<T>::Write(json, value); }, written.value);
}

CorvaneAnalyticsData::CorvaneAnalyticsData(std::initializer_list<std::pair<std::string_view, AnalyticsValue>> values) {
    for (const auto& [key, value] : values) SetValue(key, value);
}

std::string CorvaneAnalyticsData::ToString() const {
    std::string json = ToJson(_paramData);
    AnalyticsLogRecorder::Current().Record(EventId, json);
    CorvaneDebug::LogD("CorvaneAnalyticsData->{0}={1}", EventId, json);
    return json;
}

}  // namespace keepsake

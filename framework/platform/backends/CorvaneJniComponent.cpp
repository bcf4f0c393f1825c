/*
 * Holds the operations of the Android backend that need more than a plain forward: scaling,
 * caching, a null argument and the building of a Java exception.
 */
#include "framework/platform/backends/CorvaneJniComponent.h"

#include "engine/core/Parse.h"
#include "framework/foundation/CorvaneString.h"

namespace keepsake {

namespace {

constexpr int VibrationFactor = 3;
constexpr char StackTraceElement[] = "java.lang.StackTraceElement";

}  // namespace

CorvaneJniComponent::CorvaneJniComponent(JavaBridge& bridge, Text className, Text baseClassName)
    : _bridge(bridge), _mainObject(bridge.New(className, {})), _baseObject(bridge.New(baseClassName, {})) {}

void CorvaneJniComponent::Vibrate(int time) {
    // Clamping comes before the multiplication, which could overflow otherwise: the limit is
    // 715827882, and three times that is 2147483646, which still fits an int.
    constexpr int Longest = std::numeric_limits<int>::max() / VibrationFactor;
    Main("vibrate", std::clamp(time, -Longest, Longest) * VibrationFactor);
}

int CorvaneJniComponent::GetVersionCode() {
    if (_versionCode == 0) _versionCode = Main<int>("getVersionCode");
    return _versionCode;
}

void CorvaneJniComponent::CustomMethod(Text name, std::optional<Text> param) {
    // No parameter becomes a Java null, while an empty text stays an empty string.
    Base("customMethod", name, param ? ToJava(*param) : JavaValue(nullptr));
}

void CorvaneJniComponent::RecordCustomException(Text name, Text reason, Text stackTrace) {
    const JavaObject exception = _bridge->New("java.lang.Exception", {Format("{0}:{1}", name, reason)});
    std::vector<JavaObject> frames;
    for (const auto& frame : CorvaneString::ParseStackTraceString(stackTrace)) {
        // A line number that does not parse becomes 0, and the frame is kept.
        const int line = TryParse<int>(frame.at("line")).value_or(0);
        frames.push_back(
            _bridge->New(StackTraceElement, {frame.at("class"), frame.at("method"), frame.at("file"), line}));
    }
    // Must come before the logging call, or the report would carry the trace of this native call
    // instead.
    _bridge->Call(exception, "setStackTrace", {_bridge->NewArray(StackTraceElement, frames)}, JavaResult::Void);
    Base("logException", exception.As("java.lang.Throwable"));
}

}  // namespace keepsake

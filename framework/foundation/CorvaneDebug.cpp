#include "framework/foundation/CorvaneDebug.h"

#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"

namespace keepsake {

namespace {

void OutLogMessage(LogType type, const FormatArg& message, StackTrace stack) {
    Log::Write(type, Format(">> {0} \n \n{1}", message, stack.text));
}

}  // namespace

bool CorvaneDebug::IsDeBug() {
    const auto& config = CorvaneGameEntryBase::CorvaneConfig;
    const auto& platform = CorvaneGameEntryBase::Platform;
    return config && platform && (config->CustomBool(CorvaneConstant::Config::ShowAllLog) || platform->IsDebug());
}

void CorvaneDebug::Log(const FormatArg& message, LogColor color, StackTrace stack) {
    if (IsDeBug()) Log0(message, color, stack);
}

void CorvaneDebug::Log2(const FormatArg& message, LogColor color, StackTrace stack) {
    Log(message, color, stack);
}

void CorvaneDebug::Log0(const FormatArg& message, LogColor, StackTrace stack) {
    OutLogMessage(LogType::Log, message, stack);
}

void CorvaneDebug::Info(const FormatArg& message, LogColor color, StackTrace stack) {
    Log(message, color, stack);
}

void CorvaneDebug::Info0(const FormatArg& message, LogColor color, StackTrace stack) {
    Log0(message, color, stack);
}

void CorvaneDebug::LogGreen(const FormatArg& message, StackTrace stack) {
    Log(message, LogColor("228B22"), stack);
}

void CorvaneDebug::Log(std::string_view tag, std::string_view message) {
    LogD("{0}={1}", tag, message);
}

void CorvaneDebug::Info(std::string_view tag, std::string_view message) {
    LogI("{0}={1}", tag, message);
}

void CorvaneDebug::Log(const FormatArg& message, const Object&) {
    keepsake::Log::Info(ToString(message));
}

void CorvaneDebug::LogWarning(const FormatArg& message, StackTrace stack) {
    if (IsDeBug()) LogWarning0(message, stack);
}

void CorvaneDebug::LogWarning0(const FormatArg& message, StackTrace stack) {
    OutLogMessage(LogType::Warning, message, stack);
}

void CorvaneDebug::Error(const FormatArg& message, StackTrace stack) {
    OutLogMessage(LogType::Error, message, stack);
}

void CorvaneDebug::LogE(const FormatArg& message, StackTrace stack) {
    if (IsDeBug()) Error(message, stack);
}

void CorvaneDebug::LogE0(const FormatArg& message, StackTrace stack) {
    Error(message, stack);
}

}  // namespace keepsake

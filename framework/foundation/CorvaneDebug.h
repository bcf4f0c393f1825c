#pragma once

#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace keepsake {

/// "RRGGBB", for consoles that tint their lines. It is never part of the text.
struct LogColor {
    constexpr explicit LogColor(std::string_view hex = {}) : hex(hex) {}

    std::string_view hex;
};

/// Written below a message.
struct StackTrace {
    constexpr explicit StackTrace(std::string_view text = {}) : text(text) {}

    std::string_view text;
};

/// The game's logger. Most writers are gated by `IsDeBug`; `Error`, `LogError` and those ending in 0 always write.
/// Only lines of error level reach the crash report. Problems of the game's own go through `Log` instead
/// (docs/extending.md).
///
///     CorvaneDebug::Log("Shop opened");
///     CorvaneDebug::LogW("No price for item {0}.", id);  // Formats only when the gate is open.
class CorvaneDebug {
public:
    static constexpr LogColor blackTheme{"FFCC00"};
    static constexpr LogColor lightTheme{"000000"};

    /// Whether the configuration asks for all lines or the platform is a debug build. False until both exist.
    static bool IsDeBug();

    // Info level.

    static void Log(const FormatArg& message, LogColor color = blackTheme, StackTrace stack = StackTrace());
    static void Log2(const FormatArg& message, LogColor color = blackTheme, StackTrace stack = StackTrace());
    static void Log0(const FormatArg& message, LogColor color = blackTheme, StackTrace stack = StackTrace());
    static void Info(const FormatArg& message, LogColor color = InfoColor, StackTrace stack = StackTrace());
    static void Info0(const FormatArg& message, LogColor color = InfoColor, StackTrace stack = StackTrace());
    static void LogGreen(const FormatArg& message, StackTrace stack = StackTrace());
    /// These two write "tag=message".
    static void Log(std::string_view tag, std::string_view message);
    static void Info(std::string_view tag, std::string_view message);
    /// Always, and without the usual layout.
    static void Log(const FormatArg& message, const Object& context);

    // Warning and error level.

    static void LogWarning(const FormatArg& message, StackTrace stack = StackTrace());
    static void LogWarning0(const FormatArg& message, StackTrace stack = StackTrace());
    static void Error(const FormatArg& message, StackTrace stack = StackTrace());
    static void LogError(const FormatArg& message, StackTrace stack = StackTrace()) { Error(message, stack); }
    static void LogE(const FormatArg& message, StackTrace stack);
    static void LogE0(const FormatArg& message, StackTrace stack = StackTrace());

    // With a format. Given no values, it is written as it stands.

    static void LogI(std::string_view format, const auto&... values) {
        if (IsDeBug()) Info0(GetMessage(format, values...));
    }
    static void LogD(std::string_view format, const auto&... values) {
        if (IsDeBug()) LogD0(format, values...);
    }
    static void LogD0(std::string_view format, const auto&... values) { Log0(GetMessage(format, values...)); }
    static void LogDR(std::string_view format, const auto&... values) {
        if (IsDeBug()) LogDR0(format, values...);
    }
    static void LogDR0(std::string_view format, const auto&... values) { LogError(GetMessage(format, values...)); }
    static void LogDG(std::string_view format, const auto&... values) {
        if (IsDeBug()) LogGreen(GetMessage(format, values...));
    }
    static void LogW(std::string_view format, const auto&... values) {
        if (IsDeBug()) LogW0(format, values...);
    }
    static void LogW0(std::string_view format, const auto&... values) { LogWarning0(GetMessage(format, values...)); }
    static void LogE(std::string_view format, const auto&... values) { LogEST(StackTrace(), format, values...); }
    static void LogEST(StackTrace stack, std::string_view format, const auto&... values) {
        if (IsDeBug()) Error(GetMessage(format, values...), stack);
    }

private:
    static constexpr LogColor InfoColor{"3CE310"};

    static std::string GetMessage(std::string_view format) { return std::string(format); }
    static std::string GetMessage(std::string_view format, const auto&... values) { return Format(format, values...); }
};

}  // namespace keepsake

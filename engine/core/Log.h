#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace keepsake {

KEEPSAKE_ENUM(LogType, Error, Assert, Warning, Log, Exception);

/// The engine's log, for the game's thread only. Every line goes to the output, then to the one listener.
class Log {
public:
    using Receiver = Callback<LogType, std::string_view>;

    static void Write(LogType type, std::string_view text);
    static void Info(std::string_view text) { Write(LogType::Log, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }
    /// Logs the exception being handled, as type exception. Call it from a catch block.
    static void CurrentException();

    /// The listener is called synchronously, and does not hear the lines written while it runs.
    static void SetListener(Receiver listener);
    /// Replaces the default output, which is the standard error stream. Returns the previous one.
    static Receiver SetOutput(Receiver output);
};

/// Runs an outermost callback: an exception is logged and goes no further. False when there was one.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

}  // namespace keepsake

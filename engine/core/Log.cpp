/*
 * Two receivers and a flag, held for the whole process, decide where a line goes; with no output
 * receiver set, lines go to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <utility>

#include <fmt/core.h>

namespace keepsake {
namespace {

Log::Receiver listener;
Log::Receiver output;
bool listenerRunning = false;

}  // namespace

void Log::Write(LogType type, std::string_view text) {
    if (output)
        output(type, text);
    else
        std::fputs(fmt::format("[{}] {}\n", EnumName(type), text).c_str(), stderr);

    if (listenerRunning) return;
    listenerRunning = true;
    // Guarded reports a listener's exception by calling Write again. The flag is still set then,
    // so that line reaches the output only and the recursion ends.
    Guarded([&] { listener(type, text); });
    listenerRunning = false;
}

void Log::CurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Write(LogType::Exception, error.what());
    } catch (...) {
        Write(LogType::Exception, "An exception of unknown type.");
    }
}

void Log::SetListener(Receiver receiver) {
    listener = std::move(receiver);
}

Log::Receiver Log::SetOutput(Receiver receiver) {
    return std::exchange(output, std::move(receiver));
}

}  // namespace keepsake

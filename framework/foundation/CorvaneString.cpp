/*
 * Formats durations and dates, and takes error messages and stack traces apart. The duration
 * methods build on each other, each clamping negative seconds itself. For a trace, one probe line
 * selects the regex through `FrameRegexOf`, and `ParseFrameString` then applies that regex to
 * every line, so a single trace is read in a single form.
 */
#include "framework/foundation/CorvaneString.h"

#include <algorithm>

#include "engine/core/Regex.h"

namespace keepsake {

namespace {

constexpr int Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
constexpr char UnknownFileMarker[] = "<filename unknown>";

int64_t NotNegative(int64_t seconds) {
    return std::max<int64_t>(seconds, 0);
}

/// The form of frame that this line is written in; null when it is neither.
const Regex* FrameRegexOf(std::string_view probe) {
    // The class runs to the last dot before the method: "Game.Player.Run (int x)" gives
    // "Game.Player" and "Run". The longer form must be tried first, since the short one also
    // matches its lines and would lose file and line.
    static const std::string frame = R"((?<class>[^\s]+)\.(?<method>[^\s\.]+)\s?\(.*\))";
    static const Regex withFileInfo(frame + R"( .*[/|\\](?<file>.+):(?<line>\d+))");
    static const Regex withoutFileInfo(frame);
    for (const Regex* regex : {&withFileInfo, &withoutFileInfo})
        if (regex->Matches(probe).size() == 1) return regex;
    return nullptr;
}

}  // namespace

std::string CorvaneString::GetHourAndMinAndSec(int64_t seconds) {
    return Format("{0:D2}:{1}", NotNegative(seconds) / Hour, GetMinAndSec(seconds));
}

std::string CorvaneString::GetMinAndSec(int64_t seconds) {
    const int64_t withinHour = NotNegative(seconds) % Hour;
    return Format("{0:D2}:{1:D2}", withinHour / Minute, withinHour % Minute);
}

std::string CorvaneString::GetDayAndHourAndMinAndSec(int64_t seconds, std::string_view dayUnit) {
    // The remainder of a negative count is negative or zero, so the clock part also reads as zero.
    // 90061 seconds are 1 day and 3661 seconds.
    return GetDay(seconds, dayUnit) + GetHourAndMinAndSec(seconds % Day);
}

std::string CorvaneString::GetDay(int64_t seconds, std::string_view dayUnit) {
    return Format("{0:D}{1} ", NotNegative(seconds) / Day, dayUnit);
}

std::string CorvaneString::FormatYYYYMMDD(DateTime date) {
    return date.ToString("yyyy-MM-dd");
}

CorvaneString::MessageParts CorvaneString::GetMessageParts(std::string_view message) {
    // Later colons stay in the reason: "A: b: c" gives "A" and "b: c".
    const size_t colon = message.find(':');
    if (colon == message.npos) return {"Exception", std::string(message)};
    return {std::string(Trim(message.substr(0, colon))), std::string(Trim(message.substr(colon + 1)))};
}

std::vector<CorvaneString::StackFrame> CorvaneString::ParseStackTraceString(std::string_view stackTrace) {
    const auto lines = Split(ReplaceAll(stackTrace, "\r\n", "\n"), '\n');
    // A longer trace begins inside the logger, whose frame may be written differently.
    const Regex* regex = FrameRegexOf(lines.at(lines.size() < 3 ? 0 : 1));
    if (!regex) return {};

    std::vector<StackFrame> frames;
    // Lines that do not match are skipped, including those without file information when the probe
    // had it.
    for (const std::string& line : lines)
        if (auto frame = ParseFrameString(*regex, line)) frames.push_back(std::move(*frame));
    return frames;
}

std::optional<CorvaneString::StackFrame> CorvaneString::ParseFrameString(const Regex& regex, std::string_view line) {
    auto matches = regex.Matches(line);
    if (matches.empty()) return std::nullopt;
    Regex::Groups& groups = matches.front();
    if (!groups.contains("class") || !groups.contains("method")) return std::nullopt;

    // Without a usable file the class stands in for it, with line "0".
    StackFrame frame{
        {"class", groups["class"]}, {"method", groups["method"]}, {"file", groups["class"]}, {"line", "0"}};
    if (groups.contains("file") && groups["file"] == UnknownFileMarker) return frame;
    for (const char* part : {"file", "line"})
        if (groups.contains(part)) frame[part] = groups[part];
    return frame;
}

}  // namespace keepsake

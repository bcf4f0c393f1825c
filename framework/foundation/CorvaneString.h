#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/foundation/CorvaneStringExt.h"

namespace keepsake {

class Regex;

/// The framework's small text grammars: separated lists, key-value text ("a|1&b|2"), durations, and the parts of an
/// error message and its stack trace.
class CorvaneString {
public:
    static std::string Format(std::string_view format, const auto&... values) {
        return keepsake::Format(format, values...);
    }
    static std::string ToJson(const auto& value) { return keepsake::ToJson(value); }
    template <class T>
    static std::optional<T> ToObject(std::string_view json) {
        return FromJson<T>(json);
    }

    /// As in `CorvaneStringExt`, except that an empty text has no items.
    template <class T>
    static std::vector<T> ToArray(std::string_view text, char separator = '|') {
        return text.empty() ? std::vector<T>() : CorvaneStringExt::ToArray<T>(text, separator);
    }
    template <class T>
    static OrderedMap<T, int> ToDictionary(std::string_view text, char separator = '|') {
        return text.empty() ? OrderedMap<T, int>() : CorvaneStringExt::ToDictionary<T>(text, separator);
    }

    /// The pairs of "a|1&b|2". An item that is not a pair is logged as an error and left out.
    template <class Key, class Value>
    static std::vector<std::pair<Key, Value>> ToKeyValArray(std::string_view text) {
        std::vector<std::pair<Key, Value>> pairs;
        for (const std::string& item : Split(text, '&'))
            if (auto pair = TryGetKeyVal<Key, Value>(item)) pairs.push_back(std::move(*pair));
        return pairs;
    }
    template <class Key, class Value>
    static std::optional<std::pair<Key, Value>> TryGetKeyVal(std::string_view item) {
        const auto parts = Split(item, '|');
        if (parts.size() == 2)
            return std::pair(CorvaneStringExt::ToItem<Key>(parts[0]), CorvaneStringExt::ToItem<Value>(parts[1]));
        Log::Error("CorvaneString.TryGetKeyVal.keyValue.count is error");
        return std::nullopt;
    }

    // Durations. A negative one reads as zero.

    /// "25:01:01"
    static std::string GetHourAndMinAndSec(int64_t seconds);
    /// "01:40"; whole hours are dropped.
    static std::string GetMinAndSec(int64_t seconds);
    /// "1天 01:01:01"
    static std::string GetDayAndHourAndMinAndSec(int64_t seconds, std::string_view dayUnit = DefaultDayUnit);
    /// "1天 "
    static std::string GetDay(int64_t seconds, std::string_view dayUnit = DefaultDayUnit);
    static std::string FormatYYYYMMDD(DateTime date);

    // For crash reports.

    struct MessageParts {
        std::string name, reason;
    };
    /// The keys are "class", "method", "file" and "line".
    using StackFrame = std::map<std::string, std::string>;

    /// Splits at the first colon. Without one the name is "Exception".
    static MessageParts GetMessageParts(std::string_view message);
    /// The lines that read as frames; none when the trace is in neither known form.
    static std::vector<StackFrame> ParseStackTraceString(std::string_view stackTrace);
    static std::optional<StackFrame> ParseFrameString(const Regex& regex, std::string_view line);

private:
    static constexpr char DefaultDayUnit[] = "天";
};

}  // namespace keepsake

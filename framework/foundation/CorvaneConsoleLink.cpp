#include "framework/foundation/CorvaneConsoleLink.h"

#include "engine/core/Format.h"
#include "engine/core/Parse.h"

namespace keepsake {

namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view PlaceMarker = "(at ";

/// Where the last run of digits begins; 0 for a text with none.
size_t ParseFileLineStartIndex(std::string_view text) {
    const size_t lastDigit = text.find_last_of(Digits);
    return lastDigit == text.npos ? 0 : text.find_last_not_of(Digits, lastDigit) + 1;
}

}  // namespace

std::optional<int> CorvaneConsoleLink::LogFileNameToFileLine(std::string_view stackLine) {
    stackLine.remove_prefix(ParseFileLineStartIndex(stackLine));
    return TryParse<int>(stackLine.substr(0, stackLine.find_first_not_of(Digits)));
}

std::string CorvaneConsoleLink::GetRealFileName(std::string_view stackLine) {
    const std::optional<int> line = LogFileNameToFileLine(stackLine);
    const std::string_view head = stackLine.substr(0, ParseFileLineStartIndex(stackLine));
    const size_t marker = head.find(PlaceMarker);
    if (!line || marker == head.npos || !head.ends_with(':')) return std::string(stackLine);

    const size_t fileStart = marker + PlaceMarker.size();
    return Format(R"x({0}<a href="{1}" line="{2}">{1}:{2}</a>))x", head.substr(0, fileStart),
                  head.substr(fileStart, head.size() - 1 - fileStart), *line);
}

}  // namespace keepsake

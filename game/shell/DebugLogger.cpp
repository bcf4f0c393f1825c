#include "game/shell/DebugLogger.h"

#include <cxxabi.h>

#include "engine/core/Strings.h"

namespace keepsake {

std::string DebugLogger::FormatText(std::string_view text) {
    constexpr size_t MaxShown = 200;
    const std::u32string characters = DecodeUtf8(text);
    if (characters.size() <= MaxShown) return Format("\"{0}\"", text);
    return Format("\"{0}...\" (+{1} chars)", EncodeUtf8(characters.substr(0, MaxShown)), characters.size() - MaxShown);
}

std::string DebugLogger::FormatMembers(const Members& members, std::string_view separator, int level) {
    constexpr size_t MaxBesideName = 80;
    std::string text = "{\n";
    for (const auto& member : members) {
        const auto& [name, value] = member;
        text += Indent(level) + name + ": ";
        if (value.size() > MaxBesideName || Contains(value, "\n")) text += '\n' + Indent(level);
        text.append(value).append(&member == &members.back() ? "" : separator).append("\n");
    }
    return text + Indent(level - 1) + '}';
}

std::string DebugLogger::GetTypeName(const std::type_info& type) {
    if (type == typeid(std::string)) return "string";
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string_view name = readable ? readable.get() : type.name();
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

void DebugLogger::OutputToLogConsole(const std::string& content, std::string_view title, bool isPartition) {
    const std::u32string characters = DecodeUtf8(content);
    if (characters.empty()) return;
    if (characters.size() <= MaxLogLength || !isPartition) return CorvaneDebug::LogD("{0}:\n{1}", title, content);

    const size_t segments = (characters.size() + SegmentLength - 1) / SegmentLength;
    CorvaneDebug::LogD("===== {0} log start ({1} segments total) =====", title, segments);
    for (size_t i = 0; i < segments; ++i) {
        CorvaneDebug::LogD("[Segment {0}/{1}]\n{2}", i + 1, segments,
                           EncodeUtf8(characters.substr(i * SegmentLength, SegmentLength)));
    }
    CorvaneDebug::LogD("===== {0} log end =====", title);
}

}  // namespace keepsake

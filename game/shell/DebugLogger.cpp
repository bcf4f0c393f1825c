/*
 * Supplies the text pieces of a value dump and writes the finished dump to the console. The
 * templates in the header walk through the value and bring texts to FormatText, name and value
 * pairs to FormatMembers and types to GetTypeName. Long texts are cut after decoding to whole
 * characters, so that a cut cannot split a multi-byte one.
 */
#include "game/shell/DebugLogger.h"

#include <cxxabi.h>

#include "engine/core/Strings.h"

namespace keepsake {

std::string DebugLogger::FormatText(std::string_view text) {
    constexpr size_t MaxShown = 200;
    const std::u32string characters = DecodeUtf8(text);
    if (characters.size() <= MaxShown) return Format("\"{0}\"", text);
    // A text of 250 characters shows its first 200, then "(+50 chars)".
    return Format("\"{0}...\" (+{1} chars)", EncodeUtf8(characters.substr(0, MaxShown)), characters.size() - MaxShown);
}

// The level is that of the members and must be at least 1, because the closing brace is indented
// one level less. At level 1 the members get two spaces and the brace none.
std::string DebugLogger::FormatMembers(const Members& members, std::string_view separator, int level) {
    constexpr size_t MaxBesideName = 80;
    std::string text = "{\n";
    for (const auto& member : members) {
        const auto& [name, value] = member;
        text += Indent(level) + name + ": ";
        if (value.size() > MaxBesideName || Contains(value, "\n")) text += '\n' + Indent(level);
        // The last member is recognised by its address, which works only because the loop binds
        // references into the vector; a copy would never match.
        text.append(value).append(&member == &members.back() ? "" : separator).append("\n");
    }
    return text + Indent(level - 1) + '}';
}

namespace {

/// Arguments that every such type has by default, and that would only hide the ones that matter.
bool IsDefaultArgument(std::string_view name) {
    return name == "allocator" || name == "char_traits" || name == "less" || name == "hash" || name == "equal_to";
}

/// Reads one type of a demangled name from `at` on, without its namespaces and default arguments.
std::string ReadTypeName(std::string_view text, size_t& at) {
    // Recursive descent: a name ends at '<', ',' or '>', and `at` is left there for the caller to
    // act on. So "std::vector<int, std::allocator<int> >" becomes "vector<int>": the second
    // argument is read in full to move `at` past it, then dropped.
    const size_t end = std::min(text.find_first_of("<,>", at), text.size());
    std::string_view name = Trim(text.substr(at, end - at));
    if (const size_t scope = name.rfind("::"); scope != std::string_view::npos) name.remove_prefix(scope + 2);
    at = end;
    const auto skipSpaces = [&] {
        while (at < text.size() && text[at] == ' ') ++at;
    };
    std::vector<std::string> arguments;
    if (at < text.size() && text[at] == '<') {
        do {
            ++at;
            std::string argument = ReadTypeName(text, at);
            // The test takes only the part before '<', so "allocator<int>" counts as "allocator".
            if (!IsDefaultArgument(std::string_view(argument).substr(0, argument.find('<'))))
                arguments.push_back(std::move(argument));
            skipSpaces();
        } while (at < text.size() && text[at] == ',');
        if (at < text.size()) ++at;  // The closing bracket.
        skipSpaces();
    }
    if (name == "basic_string" && !arguments.empty() && arguments.front() == "char") return "string";
    if (arguments.empty()) return std::string(name);
    return std::string(name) + '<' + Join(arguments, ", ") + '>';
}

}  // namespace

std::string DebugLogger::GetTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. It gives null on failure,
    // and then the raw name serves. The view taken below points into this buffer, which has to
    // live until ReadTypeName has returned its own string.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    size_t at = 0;
    return ReadTypeName(name, at);
}

void DebugLogger::OutputToLogConsole(const std::string& content, std::string_view title, bool isPartition) {
    const std::u32string characters = DecodeUtf8(content);
    if (characters.empty()) return;
    if (characters.size() <= MaxLogLength || !isPartition) return CorvaneDebug::LogD("{0}:\n{1}", title, content);

    // Rounds up, so 25000 characters make three segments of 10000, 10000 and 5000.
    const size_t segments = (characters.size() + SegmentLength - 1) / SegmentLength;
    CorvaneDebug::LogD("===== {0} log start ({1} segments total) =====", title, segments);
    for (size_t i = 0; i < segments; ++i) {
        CorvaneDebug::LogD("[Segment {0}/{1}]\n{2}", i + 1, segments,
                           EncodeUtf8(characters.substr(i * SegmentLength, SegmentLength)));
    }
    CorvaneDebug::LogD("===== {0} log end =====", title);
}

}  // namespace keepsake

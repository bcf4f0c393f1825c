/*
 * Replaces escape sequences, strips white space and finds characters in UTF-8 text.
 */
#include "framework/foundation/CorvaneStringExt.h"

namespace keepsake {

namespace {

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view Scattered = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= U'\t' && c <= U'\r') || (c >= U'\u2000' && c <= U'\u200A') || Scattered.find(c) != Scattered.npos;
}

}  // namespace

std::string CorvaneStringExt::ToWrap(std::string_view target) {
    return ReplaceAll(target, "\\n", "\n");
}

std::string CorvaneStringExt::ToBlank(std::string_view target) {
    return ReplaceAll(target, "\\u3000", "\u3000");
}

// Works on decoded characters because some white space, such as U+3000, takes several bytes in
// UTF-8.
std::string CorvaneStringExt::RemoveWhitespace(std::string_view target) {
    std::u32string characters = DecodeUtf8(target);
    std::erase_if(characters, IsWhiteSpace);
    return EncodeUtf8(characters);
}

std::vector<int> CorvaneStringExt::AllIndexOf(std::string_view target, char value) {
    std::vector<int> positions;
    // Searching resumes one byte after each hit: '|' in "a|b|" gives 1 and 3.
    for (size_t at = target.find(value); at != target.npos; at = target.find(value, at + 1))
        positions.push_back(static_cast<int>(at));
    return positions;
}

}  // namespace keepsake

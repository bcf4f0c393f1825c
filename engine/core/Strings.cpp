/*
 * Cuts, trims, folds and recodes text byte by byte, without a locale. Splitting and trimming can
 * search the raw bytes, since no byte of a multi-byte UTF-8 sequence is below 0x80, so a blank or
 * comma is never found inside one. Decoding and encoding share two rules, `IsScalar` and
 * `ContinuationBytes`, and so agree on what is well formed; validity is then just whether a round
 * trip gives the same bytes.
 */
#include "engine/core/Strings.h"

#include <algorithm>

namespace keepsake {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
constexpr char32_t Replacement = 0xFFFD;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int ContinuationBytes(char32_t code) {
    return code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
}

// The text must not be empty. At least one byte is taken, so a loop over the rest ends, and a byte
// that does not continue the sequence is left to start the next one.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return Replacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The shift binds before `&`, so the mask is 0x1F, 0x0F or 0x07. For E2 82 AC the code grows
    // from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & 0x3F >> following;
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms too: C0 80 gives 0, which needs no following byte, yet one was read.
    return IsScalar(code) && ContinuationBytes(code) == following ? code : Replacement;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 for ever; the text stays whole instead.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(WhiteSpace)));
    return words;
}

std::string_view Trim(std::string_view text) {
    // For white space alone `npos` becomes the whole length; below, `npos` + 1 wraps to 0 and
    // gives an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // Goes on behind each match, so a `from` inside `to` is not replaced again: "aa" to "b" turns
    // "aaa" into "ba".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    return codes;
}

// A U+FFFD that is really in the text passes, as it encodes to its own three bytes.
bool IsValidUtf8(std::string_view text) {
    return EncodeUtf8(DecodeUtf8(text)) == text;  // Only a malformed sequence reads back otherwise.
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        if (!IsScalar(code)) code = Replacement;
        const int following = ContinuationBytes(code);
        // The top bits go beside the length mark: U+20AC gives E0 | 2, then 82 and AC.
        bytes += static_cast<char>(LeadMarks[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace keepsake

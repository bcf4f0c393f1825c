#pragma once

#include <string>
#include <string_view>
#include <vector>

// Everyday work on UTF-8 text. Letter case and white space mean those of ASCII. `Join` is in Format.h.
namespace keepsake {

enum class EmptyPieces { Keep, Drop };

/// An empty text has one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces = EmptyPieces::Keep);
/// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Whether the bytes hold no malformed sequence.
bool IsValidUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace keepsake

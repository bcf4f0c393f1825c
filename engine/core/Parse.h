#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

namespace keepsake {

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a whole text as bool, int, unsigned, int64_t, uint64_t, float or double, whatever the locale. White space
/// around it and a leading sign are allowed; a bool is "true" or "false" in any case. None for anything else, and for a
/// number that does not fit or is not finite.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// As `TryParse`, but throws `ParseError`.
template <class T>
T Parse(std::string_view text);

}  // namespace keepsake

/*
 * Defines the templates out of the header and instantiates them at the end for the supported
 * types. Parse builds on TryParse and adds the exception with its message.
 */
#include "engine/core/Parse.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace keepsake {

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    if constexpr (std::is_same_v<T, bool>) {
        const bool isTrue = EqualsIgnoreCase(text, "true");
        return isTrue || EqualsIgnoreCase(text, "false") ? std::optional(isTrue) : std::nullopt;
    } else {
        // from_chars takes a minus but no plus, so "+5" is read as "5". In "+-5" the plus stays,
        // and the text is refused.
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use without an error, so the end is
        // compared to refuse "12px". It also reads "inf" and "nan", which isfinite refuses.
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    }
}

template <class T>
T Parse(std::string_view text) {
    if (const auto value = TryParse<T>(text)) return *value;
    const char* wanted = std::is_same_v<T, bool>       ? "true or false"
                         : std::is_floating_point_v<T> ? "a number"
                                                       : "a whole number in range";
    throw ParseError(fmt::format("\"{}\" is not {}.", text, wanted));
}

#define INSTANTIATE(T)                                       \
    template std::optional<T> TryParse<T>(std::string_view); \
    template T Parse<T>(std::string_view)

// Another type needs its own line here, or its callers do not link.
INSTANTIATE(bool);
INSTANTIATE(int);
INSTANTIATE(unsigned);
INSTANTIATE(int64_t);
INSTANTIATE(uint64_t);
INSTANTIATE(float);
INSTANTIATE(double);

}  // namespace keepsake

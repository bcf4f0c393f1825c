#include "engine/core/Color.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/core/Math.h"

namespace keepsake {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    return text.size() == 6 ? FromRgb(bits) : FromRgb(bits >> 8).WithAlpha((bits & 255) / 255.0f);
}

std::string Color::ToHex() const {
    const auto byte = [](float part) { return RoundToInt(Clamp01(part) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace keepsake

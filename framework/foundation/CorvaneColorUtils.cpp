#include "framework/foundation/CorvaneColorUtils.h"

#include <charconv>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

namespace {

constexpr std::pair<std::string_view, uint32_t> NamedColors[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},   {"grey", 0x808080},  {"silver", 0xC0C0C0}, {"red", 0xFF0000},
    {"maroon", 0x800000}, {"orange", 0xFFA500},  {"brown", 0xA52A2A}, {"yellow", 0xFFFF00}, {"olive", 0x808000},
    {"lime", 0x00FF00},   {"green", 0x008000},   {"cyan", 0x00FFFF},  {"teal", 0x008080},   {"blue", 0x0000FF},
    {"navy", 0x000080},   {"magenta", 0xFF00FF}, {"purple", 0x800080}};

uint32_t ToByte(float channel) {
    return static_cast<uint32_t>(TruncateToInt(channel * 255)) & 0xFF;
}

/// "F80" is short for "FF8800".
std::string Unabbreviated(std::string_view digits) {
    if (digits.size() > 4) return std::string(digits);
    std::string doubled;
    for (const char digit : digits) doubled.append(2, digit);
    return doubled;
}

}  // namespace

Color CorvaneColorUtils::FromString(std::string_view hex) {
    if (hex.starts_with("0x") || hex.starts_with("0X")) hex.remove_prefix(2);
    uint32_t packed = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), packed, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) throw ParseError(Format("'{0}' is not a colour.", hex));
    return FromInt(packed);
}

Color CorvaneColorUtils::FromInt(uint32_t packed) {
    return Color::FromRgb(packed).WithAlpha((packed >> 24) / 255.0f);
}

uint32_t CorvaneColorUtils::ToInt(const Color& color) {
    return ToByte(color.a) << 24 | ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b);
}

std::string CorvaneColorUtils::ToString(const Color& color) {
    return keepsake::ToString(ToInt(color), "X8");
}

Color CorvaneColorUtils::TryParseHtmlString(std::string_view text) {
    if (text.starts_with('#')) return Color::FromHex(Unabbreviated(text.substr(1))).value_or(Color::White());
    for (const auto& [name, rgb] : NamedColors)
        if (EqualsIgnoreCase(name, text)) return Color::FromRgb(rgb);
    return Color::White();
}

std::string CorvaneWrapColorUtility::WrapColor(std::string_view text, std::string_view hex) {
    return Format("<color=#{0}>{1}</color>", hex, text);
}

}  // namespace keepsake

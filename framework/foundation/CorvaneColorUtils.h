#pragma once

#include "engine/core/Color.h"

namespace keepsake {

/// Colours to and from text and the packed form 0xAARRGGBB.
class CorvaneColorUtils {
public:
    /// The packed form in hexadecimal, so six digits give a transparent colour. Throws `ParseError`.
    static Color FromString(std::string_view hex);
    static Color FromInt(uint32_t packed);
    static uint32_t ToInt(const Color& color);
    /// "AARRGGBB".
    static std::string ToString(const Color& color);
    static Color RGBA(int r, int g, int b, int a) { return Color::FromBytes(r, g, b, a); }
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour's name. White for anything else.
    static Color TryParseHtmlString(std::string_view text);
};

class CorvaneWrapColorUtility {
public:
    /// Puts a label's colour tag round the text; `hex` has no '#'.
    static std::string WrapColor(std::string_view text, std::string_view hex);
};

}  // namespace keepsake

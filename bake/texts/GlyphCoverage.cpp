/*
 * Collects the characters of all shipped fonts into one bitset, against which texts are then
 * looked up.
 */
#include "bake/texts/GlyphCoverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "bake/builtin/FontBaker.h"
#include "engine/core/Strings.h"

namespace keepsake::bake {

GlyphCoverage::GlyphCoverage() : _covered(std::make_unique<std::bitset<CharacterCount>>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Closing the library also frees the faces opened from it, even when a later font throws.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    for (const ShippedFont& font : ShippedFonts) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, font.systemPath, 0, &face) != 0) throw BakeError(font.systemPath, 0, "not a font");
        FT_UInt glyph = 0;
        // FreeType sets `glyph` to 0 when the font has no further character.
        for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph))
            _covered->set(code);
    }
    // A line break is never drawn, so it needs no glyph.
    _covered->set('\n');
}

std::optional<char32_t> GlyphCoverage::FirstMissing(const std::string& text) const {
    constexpr char32_t Malformed = U'\uFFFD';
    for (const char32_t code : DecodeUtf8(text)) {
        // U+FFFD counts as missing even if a font can draw it.
        if (code == Malformed || !_covered->test(code)) return code;
    }
    return std::nullopt;
}

}  // namespace keepsake::bake

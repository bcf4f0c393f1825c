#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"

namespace keepsake {

class Font;

KEEPSAKE_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// A text that has been shaped and broken into lines, in design units. The origin is the top left of its box; Y is up.
struct TextLayout {
    struct Settings {
        float fontSize = 24;
        /// Multiplies the distance between lines.
        float lineSpacing = 1;
        /// Reads <color=#RRGGBB> and <size=N>, and drops <b> and <i>.
        bool richText = true;
        bool wrap = true;
        TextAlign align = TextAlign::Center;
        /// A side of 0 sets no limit.
        Vec2 box{0};
        /// Multiplies every size, those of tags too.
        float scale = 1;

        bool operator==(const Settings&) const = default;
    };

    /// Spaces and line feeds have one too, which draws nothing; there are no ligatures.
    struct Glyph {
        const Font* font;
        unsigned id;
        /// Its index among the text's code points, tags left out.
        int character;
        /// On the baseline.
        Vec2 origin;
        float advance;
        float size;
        std::optional<Color> color;
    };

    struct Line {
        int firstGlyph, glyphCount;
        float left, top, width, height;
    };

    static TextLayout Make(std::string_view text, const Settings& settings);
    /// As large as fits the box, but no smaller than `minFontSize`.
    static TextLayout MakeToFit(std::string_view text, Settings settings, float minFontSize);

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size{0};
    /// After any shrinking.
    float fontSize = 0;
    /// Whether it sticks out of its box, and whether a word was too long for a line.
    bool overflows = false;
    bool splitsWord = false;
};

}  // namespace keepsake

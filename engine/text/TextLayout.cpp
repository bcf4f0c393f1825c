/*
 * Turns text into placed glyphs in two stages. Shape reads the tags, finds the line breaks and
 * shapes runs of one font into items whose measures are in ems, so they hold for any size. A
 * Typesetter then breaks the items into lines at one size, stacks these downwards from 0 and
 * finally aligns them in the box. MakeToFit shapes once and typesets repeatedly, searching for the
 * largest whole size that fits.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <numeric>
#include <span>

#include <linebreak.h>

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/StyledText.h"

namespace keepsake {

namespace {

// In ems, and the same for both fonts, so that a line does not jump when the language changes.
constexpr float LineHeight = 1.2f;
constexpr float Ascent = 0.97f;
/// How much of a line is air, which may stick out of the box.
constexpr float Leading = 0.2f;
/// In units; lets a text fit a box that was given its own measured size.
constexpr float Tolerance = 0.01f;

enum class Break { Never, May, Must };

/// A glyph, shaped once for whatever size it is tried at.
struct Item {
    const Font* font;
    Font::ShapedGlyph shape;
    StyledText::Style style;
    Break breakAfter;
    // A blank may hang over the edge: it starts no new line and does not count in the width at a
    // line's end.
    bool blank;
};

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

bool IsSpace(char32_t character) {
    return character <= U' ' || character == 0x3000;
}

std::vector<Break> FindBreaks(std::u32string_view text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<char> marks(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "ja-strict", marks.data());

    std::vector<Break> breaks(text.size(), Break::Never);
    // The last character keeps Never, so a line feed at the very end adds no empty line.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // The standard lets Korean break inside a word; readers expect it at spaces.
        const bool insideKoreanWord = !IsSpace(text[i]) && (IsHangul(text[i]) || IsHangul(text[i + 1]));
        if (marks[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord) breaks[i] = Break::May;
        if (marks[i] == LINEBREAK_MUSTBREAK) breaks[i] = Break::Must;
    }
    return breaks;
}

std::vector<Item> Shape(std::string_view source, bool richText) {
    const StyledText styled = richText ? StyledText::FromTags(source) : StyledText::Plain(source);
    if (styled.characters.empty()) return {};
    std::u32string text = styled.characters;
    const std::vector<Break> breaks = FindBreaks(text);
    // Only after FindBreaks, which needs the line feeds to see forced breaks. One character
    // replaces one, so the indices into breaks and styles still hold.
    std::ranges::replace_if(
        text, [](char32_t character) { return character < U' '; }, U' ');

    std::vector<Item> items;
    const int length = static_cast<int>(text.size());
    for (int first = 0, end = 0; first < length; first = end) {
        const Font* font = Font::For(text[first]);
        while (end < length && Font::For(text[end]) == font) ++end;
        // Characters without a font get no glyph.
        if (!font) continue;
        for (const Font::ShapedGlyph& glyph : font->Shape(text, first, end - first))
            items.push_back(
                {font, glyph, styled.styles.at(glyph.character), Break::Never, IsSpace(text.at(glyph.character))});
    }
    // A break belongs to the last glyph of its character.
    for (size_t i = 0; i + 1 < items.size(); ++i)
        if (const int next = items[i + 1].shape.character; next > items[i].shape.character)
            items[i].breakAfter = breaks[next - 1];
    return items;
}

/// Breaks shaped glyphs into lines and places them, at one size.
class Typesetter {
public:
    Typesetter(std::span<const Item> items, const TextLayout::Settings& settings)
        : _items(items), _settings(settings) {}

    // Runs on a temporary only, because it moves the layout out at the end.
    TextLayout Run() && {
        _layout.fontSize = _settings.fontSize * _settings.scale;
        for (size_t first = 0, end = 0; first < _items.size(); first = end) {
            end = EndOfLine(first);
            AddLine(_items.subspan(first, end - first));
        }
        Align();
        // The last line's air may stick out: one line at size 24 is 28.8 high but needs a box of
        // only 24.
        const Vec2 box = _settings.box, ink = _layout.size - Vec2(0, Leading * _layout.fontSize);
        _layout.overflows = (box.x > 0 && ink.x > box.x + Tolerance) || (box.y > 0 && ink.y > box.y + Tolerance);
        return std::move(_layout);
    }

private:
    // A tag's size replaces the font size but is still scaled, so shrinking keeps their
    // proportion.
    float SizeOf(const Item& item) const { return item.style.size.value_or(_settings.fontSize) * _settings.scale; }

    // Returns the index after the line's last item, at least first + 1, or Run would not advance.
    // In a box 100 wide with every glyph of "ab cd" 30 wide, 'c' reaches 120, so the line ends
    // after the space, at 3.
    size_t EndOfLine(size_t first) {
        const bool wraps = _settings.wrap && _settings.box.x > 0;
        size_t lastBreak = first;
        float width = 0;
        for (size_t i = first; i < _items.size(); ++i) {
            const Item& item = _items[i];
            width += item.shape.advance * SizeOf(item);
            if (wraps && i > first && !item.blank && width > _settings.box.x + Tolerance) {
                if (lastBreak > first) return lastBreak;
                // No break to go back to: the word is cut here, and Fits turns this size down.
                _layout.splitsWord = true;
                return i;
            }
            if (item.breakAfter == Break::Must) return i + 1;
            if (item.breakAfter == Break::May) lastBreak = i + 1;
        }
        return _items.size();
    }

    void AddLine(std::span<const Item> items) {
        float tallest = 0;
        for (const Item& item : items) tallest = std::max(tallest, SizeOf(item));
        TextLayout::Line line{.firstGlyph = static_cast<int>(_layout.glyphs.size()),
                              .glyphCount = static_cast<int>(items.size()),
                              .height = tallest * LineHeight};
        // Y is up, so tops go negative: at size 24 and spacing 1 they are 0, -28.8, -57.6. The
        // spacing scales the height of the line above.
        if (!_layout.lines.empty())
            line.top = _layout.lines.back().top - _layout.lines.back().height * _settings.lineSpacing;

        Vec2 pen(0, line.top - tallest * Ascent);
        for (const Item& item : items) {
            const float size = SizeOf(item), advance = item.shape.advance * size;
            const Vec2 origin = pen + Vec2(item.shape.xOffset, item.shape.yOffset) * size;
            _layout.glyphs.push_back(
                {item.font, item.shape.id, item.shape.character, origin, advance, size, item.style.color});
            pen.x += advance;
            // Blanks inside a line count once a visible glyph follows them.
            if (!item.blank) line.width = pen.x;
        }
        // The height is replaced, not summed: the top already holds the lines above.
        _layout.size = {std::max(_layout.size.x, line.width), line.height - line.top};
        _layout.lines.push_back(line);
    }

    void Align() {
        const int align = static_cast<int>(_settings.align);
        // Relies on the order of TextAlign, three columns by three rows: Center is 4, which gives
        // (0.5, 0.5).
        const Vec2 towards = Vec2(align % 3, align / 3) / 2.0f;
        for (TextLayout::Line& line : _layout.lines) {
            const Vec2 shift = Vec2(_settings.box.x - line.width, _layout.size.y - _settings.box.y) * towards;
            line.left = shift.x;
            line.top += shift.y;
            for (auto& glyph : std::span(_layout.glyphs).subspan(line.firstGlyph, line.glyphCount))
                glyph.origin += shift;
        }
    }

    std::span<const Item> _items;
    TextLayout::Settings _settings;
    TextLayout _layout;
};

// A cut word stays within the width, so overflows alone would not reveal it.
bool Fits(const TextLayout& layout) {
    return !layout.overflows && !layout.splitsWord;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const Settings& settings) {
    // The typesetter only views the items; the temporary vector lives until Run has returned.
    return Typesetter(Shape(text, settings.richText), settings).Run();
}

TextLayout TextLayout::MakeToFit(std::string_view text, Settings settings, float minFontSize) {
    const std::vector<Item> items = Shape(text, settings.richText);
    TextLayout full = Typesetter(items, settings).Run();
    // The last test also guards the division by fontSize below.
    if (Fits(full) || minFontSize >= full.fontSize || settings.fontSize <= 0) return full;

    // Whole sizes only, so that labels share their glyphs' pictures.
    const auto atSize = [&](int size) {
        // Replaces the caller's scale, as size is already the final one: 30 for a font size of 40
        // gives 0.75.
        settings.scale = size / settings.fontSize;
        return Typesetter(items, settings).Run();
    };
    // Bisects between a size to settle for and one taken as too large. From 24 with a minimum of
    // 14 it tries 19; if that fits, 21; if that does not, 20.
    int smallest = std::max(FloorToInt(minFontSize), 1), tooLarge = CeilToInt(full.fontSize);
    while (tooLarge - smallest > 1) {
        const int middle = std::midpoint(smallest, tooLarge);
        (Fits(atSize(middle)) ? smallest : tooLarge) = middle;
    }
    // If no tried size fitted, this is the lower bound, untested until now, and its overflows flag
    // tells whether the text sticks out.
    return atSize(smallest);
}

}  // namespace keepsake

#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"

namespace keepsake {

/// One typeface. Its file is mapped and not read, so a large one costs only the pages that are used.
class Font {
public:
    /// In ems.
    struct ShapedGlyph {
        unsigned id;
        int character;
        float advance, xOffset, yOffset;
    };

    /// One byte a pixel; `left` and `top` lead from the pen to its top left corner, with Y up.
    struct GlyphPicture {
        PixelSize size;
        int left = 0, top = 0;
        std::vector<uint8_t> coverage;
    };

    /// The game's font, or its fall-back for what that lacks. Null when neither can be loaded, which is logged once.
    static const Font* For(char32_t character);

    /// Null, and logged, for a missing or corrupt file.
    static std::unique_ptr<Font> Load(const Path& file, bool thickens);
    ~Font();

    bool Has(char32_t character) const;
    /// Off for a face so dense that a label's weight would clog it.
    bool Thickens() const { return _thickens; }
    /// Of `count` characters from `first`; the rest of the text is their context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, int first, int count) const;
    /// Grown on all sides by `spread` and moved right by `shift`, all in pixels. Safe on any thread: each call at a
    /// time has a face of its own, and the faces are kept for later calls.
    GlyphPicture Rasterise(unsigned glyph, float size, float spread, float shift) const;

private:
    struct Handles;
    struct Rasteriser;

    Font(std::unique_ptr<Handles> handles, std::unique_ptr<Rasteriser> rasteriser, bool thickens);

    std::unique_ptr<Handles> _handles;
    bool _thickens;
    mutable std::mutex _idleLock;
    /// As many as have rasterised at once.
    mutable std::vector<std::unique_ptr<Rasteriser>> _idle;
};

}  // namespace keepsake

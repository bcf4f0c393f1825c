/*
 * Shapes text with HarfBuzz and draws glyph outlines with FreeType, both from one mapped file, so
 * a glyph id from `Shape` can be handed to `Rasterise`. `For` chooses between two shipped fonts
 * and loads them through `Load`. Shaping uses the single set of `Handles`, while each rasterising
 * call borrows a `Rasteriser` from a locked list and puts it back, so several threads can draw at
 * once.
 */
#include "engine/text/Font.h"

#include <optional>
#include <span>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

namespace keepsake {

namespace {

template <auto Free>
struct Freeing {
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

/// Each is loaded when a character first needs it.
struct ShippedFonts {
    // The optional tells a font not yet tried from one that failed. A failed load is kept as a
    // null pointer, so it is neither tried nor logged again.
    std::optional<std::unique_ptr<Font>> main, fallback;
};

PerRun<ShippedFonts> fonts;

const Font* Loaded(std::optional<std::unique_ptr<Font>>& slot, const char* name, bool thickens) {
    if (!slot) slot = Font::Load(Folders::Current().Builtin() / name, thickens);
    return slot->get();
}

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // 1.5 pixels become 96.
    return RoundToInt(pixels * 64);
}

Font::GlyphPicture PictureOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Font::GlyphPicture picture{{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)}, glyph.left, glyph.top};
    for (int y = 0; y < picture.size.height; ++y) {
        // The pitch is the distance in bytes between rows and can exceed the width, so rows are
        // copied one by one to leave out the padding.
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), row, row + bitmap.width);
    }
    return picture;
}

}  // namespace

/// The mapped file and its shaper, for the game's thread.
struct Font::Handles {
    Owned<hb_blob_t, hb_blob_destroy> file;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 0;

    std::span<const FT_Byte> Bytes() const {
        unsigned length = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file.get(), &length));
        return {bytes, length};
    }
};

/// A face of the mapped file for one thread at a time, which FreeType asks of its faces.
struct Font::Rasteriser {
    // Members are destroyed in reverse order, so the stroker and the face go before the library.
    // `FT_Done_FreeType` frees the faces it still has, and freeing one after that would be a
    // double free.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;

    /// Null for a file that FreeType cannot read, or whose glyphs are not outlines.
    static std::unique_ptr<Rasteriser> Open(std::span<const FT_Byte> bytes) {
        // FreeType does not copy the bytes, so the mapping has to outlive the face. `Font` sees to
        // that by declaring `_handles` before `_idle`.
        auto made = std::make_unique<Rasteriser>();
        FT_Library newLibrary = nullptr;
        FT_Face newFace = nullptr;
        FT_Stroker newStroker = nullptr;
        // FreeType returns zero for success. The chain stops at the first failure and leaves the
        // later handles null.
        const bool opened =
            !bytes.empty() && !FT_Init_FreeType(&newLibrary) &&
            !FT_New_Memory_Face(newLibrary, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &newFace) &&
            !FT_Stroker_New(newLibrary, &newStroker);
        // Handed over even after a failure, so that whatever was opened is freed with `made`.
        made->library.reset(newLibrary);
        made->face.reset(newFace);
        made->stroker.reset(newStroker);
        // `opened` is tested first, because the macro reads through the face.
        return opened && FT_IS_SCALABLE(made->face) ? std::move(made) : nullptr;
    }

    GlyphPicture Rasterise(unsigned id, float size, float spread, float shift) const;
};

const Font* Font::For(char32_t character) {
    // The fall-back is loaded only when the main font is missing or lacks the character. Control
    // characters stay with the main font, and so does a character that neither font has. Without a
    // main font, the fall-back serves for everything.
    const Font* main = Loaded(fonts->main, "Fonts/Main.ttf", true);
    if (main && (character < U' ' || main->Has(character))) return main;
    const Font* fallback = Loaded(fonts->fallback, "Fonts/Fallback.ttc", false);
    return fallback && (!main || fallback->Has(character)) ? fallback : main;
}

std::unique_ptr<Font> Font::Load(const Path& file, bool thickens) {
    auto handles = std::make_unique<Handles>();
    // For a file that cannot be opened this gives an empty blob, which `Open` then turns down.
    handles->file.reset(hb_blob_create_from_file(file.c_str()));
    std::unique_ptr<Rasteriser> rasteriser = Rasteriser::Open(handles->Bytes());
    if (!rasteriser) {
        Log::Error("The font '" + file.string() + "' is missing or corrupt.");
        return nullptr;
    }
    // Index 0 is the first face of a collection, the same one that `Open` takes, so glyph ids
    // agree. The shaper keeps its own reference to this face, so the local one may go.
    const Owned<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(handles->file.get(), 0));
    handles->shaper.reset(hb_font_create(shapingFace.get()));
    handles->unitsPerEm = rasteriser->face->units_per_EM;
    return std::unique_ptr<Font>(new Font(std::move(handles), std::move(rasteriser), thickens));
}

Font::Font(std::unique_ptr<Handles> handles, std::unique_ptr<Rasteriser> rasteriser, bool thickens)
    : _handles(std::move(handles)), _thickens(thickens) {
    // The face that proved the file readable serves the first call.
    _idle.push_back(std::move(rasteriser));
}

// Defined here because the header only declares `Handles` and `Rasteriser`, and deleting them
// needs their full types.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph);
}

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text, int first, int count) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // Clusters count from the start of `text`, not from `first`, so `ShapedGlyph::character` is an
    // index into the whole text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        first, count);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, it would come from the machine's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());
    // With ligatures on, "fi" could become one glyph, leaving the second letter without its own.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper keeps its default scale of font units, so an advance of 1024 at 2048 units to the
    // em becomes 0.5.
    const float em = _handles->unitsPerEm;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < length; ++i)
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), places[i].x_advance / em,
                          places[i].x_offset / em, places[i].y_offset / em});
    return glyphs;
}

Font::GlyphPicture Font::Rasterise(unsigned id, float size, float spread, float shift) const {
    std::unique_ptr<Rasteriser> rasteriser;
    {
        // Held only while the list is touched, not while drawing, so threads do not wait for each
        // other's glyphs.
        const std::scoped_lock lock(_idleLock);
        if (!_idle.empty()) {
            rasteriser = std::move(_idle.back());
            _idle.pop_back();
        }
    }
    // The file opened once already.
    if (!rasteriser) rasteriser = Rasteriser::Open(_handles->Bytes());
    if (!rasteriser) return {};
    GlyphPicture picture = rasteriser->Rasterise(id, size, spread, shift);
    const std::scoped_lock lock(_idleLock);
    _idle.push_back(std::move(rasteriser));
    return picture;
}

Font::GlyphPicture Font::Rasteriser::Rasterise(unsigned id, float size, float spread, float shift) const {
    const FT_Face face = this->face.get();
    // The resolutions are left at zero, so the sizes are taken as 64ths of a pixel.
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, ToFixed(size), ToFixed(size)};
    // Without hinting, outlines keep the proportions that the advances in ems assume. Embedded
    // bitmaps are refused because only an outline can be shifted and stroked.
    if (FT_Request_Size(face, &request) || FT_Load_Glyph(face, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    // A space, for one, has no outline and gives an empty picture.
    if (face->glyph->outline.n_points == 0) return {};
    // Moved before rendering, so that the fraction of a pixel shows in the smoothed edges.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (spread > 0) {
        FT_Stroker_Set(stroker.get(), ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border, which is filled when rendered: the shape grown
        // by `spread`, not a hollow ring.
        FT_Glyph_StrokeBorder(&glyph, stroker.get(), false, true);
    }
    const bool rendered = !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    // Owned only from here, because the conversion above frees the outline glyph and puts the
    // bitmap glyph in its place. If it fails, the outline glyph is still there to free.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owned(glyph);
    return rendered ? PictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
}

}  // namespace keepsake

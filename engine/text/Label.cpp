/*
 * Draws a text, given literally or as a key to translate, as one textured quad per glyph and
 * layer. A change of text drops the cached layout and sizes, which are worked out again when next
 * asked for. `PrepareMesh` notes the glyphs in the shared atlas, `BuildMesh` puts the faces in the
 * mesh and the shadow and outline in `_behind`, and `FinishMesh` joins the two. Noting and drawing
 * both go through `ForEachLayer` and `PlaceGlyphs`, so that they ask the atlas for the same
 * pictures.
 */
#include "engine/text/Label.h"

#include <span>

#include "engine/core/PerRun.h"
#include "engine/device/Screen.h"
#include "engine/render/MeshEffect.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace keepsake {

KEEPSAKE_SCRIPT(Label);

namespace {

constexpr float DefaultMinSizeShare = 0.6f;
/// Below this size in pixels, whole-pixel places would space the letters unevenly.
constexpr float FinePlacingSize = 40;
constexpr int FinePlacesPerPixel = 3;

struct Translation {
    Label::Translator translator;
    std::vector<Ref<Label>> labels;

    void Enlist(Label& label) {
        // Dead references are swept out only when the list would otherwise have to grow, which
        // spares a sweep at each new label.
        if (labels.size() == labels.capacity()) std::erase_if(labels, [](const auto& one) { return !one; });
        labels.push_back(label);
    }
};

PerRun<Translation> translation;

/// The map that takes a quad's own square, from its top left, to where it lies.
Affine PlaceOf(std::span<const Vertex> quad) {
    // Relies on the vertex order of a quad: 0 is the top left corner, and 1 and 4 are the far ends
    // of the two sides that meet there.
    return {quad[1].position - quad[0].position, quad[4].position - quad[0].position, quad[0].position};
}

/// Moves each glyph of the layers as its face was moved.
void FollowFaces(std::span<Vertex> layers, std::span<const Vertex> before, std::span<const Vertex> after) {
    for (size_t first = 0; first < layers.size(); first += Mesh::QuadVertices) {
        // The layers follow one another with as many quads each as there are faces. With three
        // glyphs, quad 4 belongs to face 1.
        const size_t face = first % before.size();
        // A glyph without ink has an empty quad, which has no inverse, and stays where it is.
        const auto toSquare = PlaceOf(before.subspan(face)).Inverse();
        if (!toSquare) continue;
        const Affine move = PlaceOf(after.subspan(face)) * *toSquare;
        for (Vertex& vertex : layers.subspan(first, Mesh::QuadVertices)) vertex.position = move.Apply(vertex.position);
    }
}

}  // namespace

void Label::SetTranslator(Translator translator) {
    translation->translator = std::move(translator);
    TranslateAll();
}

void Label::TranslateAll() {
    // Goes through a copy, because `Translate` emits a signal, and a listener that gives another
    // label its first key would add to the list. Labels that have since been given a literal text
    // are still listed, but have no key.
    for (const Ref<Label>& label : std::vector(translation->labels))
        if (label && !label->_key.empty()) label->Translate();
}

void Label::Bind(Binder& layout) {
    Graphic::Bind(layout);
    layout.Value("text", &Label::SetKey);
    layout.Value("literal", &Label::SetText);
    layout.Value("fontSize", &Label::SetFontSize);
    layout.Value("minFontSize", &Label::SetMinFontSize);
    layout.Value("shrink", &Label::SetShrinkToFit);
    layout.Value("wordWrap", &Label::SetWrap);
    layout.Value("align", &Label::SetAlign);
    layout.Value("lineSpacing", &Label::SetLineSpacing);
    layout.Value("rich", &Label::SetRichText);
    layout.Value("weight", &Label::SetWeight);
    layout.Value("outline", &Label::SetOutlineColor);
    layout.Value("outlineWidth", &Label::SetOutlineWidth);
    layout.Value("shadow", &Label::SetShadowColor);
    layout.Value("shadowDrop", &Label::SetShadowDrop);
}

void Label::SetText(std::string text) {
    // Without this, the next change of translator would replace the literal text.
    _key.clear();
    Show(std::move(text));
}

void Label::SetKey(std::string key) {
    _key = std::move(key);
    if (!std::exchange(_listedForTranslation, true)) translation->Enlist(*this);
    Translate();
}

void Label::Translate() {
    // Starts as the key, so a key that the translator leaves alone is shown itself.
    std::string text = _key;
    if (!_key.empty()) translation->translator(_key, text);
    Show(std::move(text));
}

void Label::Show(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    OnTextChanged();
    SetLayoutDirty();
}

void Label::SetLayoutDirty() {
    _layout.reset();
    _preferredWidth.reset();
    _preferredHeight.reset();
    SetMeshDirty();
    // Comes last, so that a listener asking for the preferred size finds the old one gone.
    PreferredSizeChanged.Emit();
}

const TextLayout& Label::Layout() const {
    const Vec2 box = GetNode().Size();
    // The box is compared here, so a resized node gets a new layout without `SetLayoutDirty`.
    if (_layout && box == _layoutBox) return *_layout;
    TextLayout::Settings settings = _settings;
    settings.box = _layoutBox = box;
    // With no minimum set, a font size of 30 may shrink to 18. Without `_shrink` the smallest size
    // is the full one, which rules out shrinking.
    const float smallest = _minFontSize > 0 ? _minFontSize : FontSize() * DefaultMinSizeShare;
    return _layout.emplace(TextLayout::MakeToFit(ShownText(), settings, _shrink ? smallest : FontSize()));
}

Vec2 Label::LayoutOrigin() const {
    const Rect rect = GetNode().LocalRect();
    return {rect.x, rect.Max().y};
}

float Label::PreferredWidth() const {
    if (!_preferredWidth) _preferredWidth = Measure(ShownText()).x;
    return *_preferredWidth;
}

float Label::PreferredHeight() const {
    const float width = GetNode().Size().x;
    // Kept with its width, since wrapping makes the height depend on it.
    if (!_preferredHeight || _preferredHeight->x != width)
        _preferredHeight.emplace(width, Measure(ShownText(), width).y);
    return _preferredHeight->y;
}

Vec2 Label::Measure(std::string_view text, float width) const {
    TextLayout::Settings settings = _settings;
    settings.box = {width, 0};
    // Measured at the full font size, without the shrinking that `Layout` may apply.
    return TextLayout::Make(text, settings).size;
}

Vec2 Label::SolidUv() {
    return GlyphAtlas::SolidUv();
}

// Pixels to a unit. An enlarged label gets finer glyphs in a few steps, so that a tween does not fill the atlas.
float Label::Density() const {
    constexpr float Step = 0.5f, Slack = 0.2f, Finest = 3;
    const float scale = glm::length(GetNode().LocalToWorld().yAxis);
    // A scale of 1.1 still gives 1, 1.3 gives 1.5, and 4 is held at 3. Labels scaled down keep 1.
    return Screen::PixelsPerUnit() * (scale > 1 ? std::min(std::ceil((scale - Slack) / Step) * Step, Finest) : 1);
}

bool Label::IsMeshOutdated() const {
    return _builtDensity != Density() || _builtGeneration != GlyphAtlas::Current().Generation();
}

void Label::BuildMesh(Mesh& mesh) {
    const GlyphAtlas& atlas = GlyphAtlas::Current();
    _builtDensity = Density();
    // Noted before the glyphs are looked up, since a lookup can start a new page. Should the
    // second pass below turn the page again, the number noted after the first no longer matches,
    // and `IsMeshOutdated` reports it.
    _builtGeneration = atlas.Generation();
    AddLayers(mesh);
    // The page filled up on the way, and the first glyphs are on the old one.
    if (std::exchange(_builtGeneration, atlas.Generation()) != atlas.Generation()) AddLayers(mesh);
}

template <class Use>
void Label::ForEachLayer(Use use) const {
    // No colour marks the faces, which keep their own.
    use(0.0f, 0.0f, std::optional<Color>());
    const float outline = _outlineColor.a > 0 ? _outlineWidth : 0;
    // A shadow with no colour set takes that of the outline, and without an outline there is none.
    const Color shadow = _shadowColor.value_or(outline > 0 ? _outlineColor : Color::Clear());
    // Comes before the outline, so that the outline covers it where they overlap.
    if (shadow.a > 0 && _shadowDrop != 0) use(outline, _shadowDrop, std::optional(shadow));
    if (outline > 0) use(outline, 0.0f, std::optional(_outlineColor));
}

template <class Use>
void Label::PlaceGlyphs(const TextLayout& layout, float density, float outline, float drop, Use use) const {
    const Vec2 origin = LayoutOrigin();
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // At a density of 2, a glyph of size 200 would need 400 pixels, so its density is cut to
        // 256 / 200 = 1.28. `AddGlyphs` divides by this same density, which brings the quad back
        // to full size.
        GlyphPlace place{.density = std::min(density, GlyphAtlas::LargestGlyphSize / std::max(glyph.size, 1.0f))};
        place.size = glyph.size * place.density;
        const float places = place.size < FinePlacingSize ? FinePlacesPerPixel : 1;
        const Vec2 exact = (origin + glyph.origin) * place.density;
        // For small text, 10.4 goes to the nearest third, 10.33, which is split into a pen at 10
        // and a shift of 0.33. For large text it becomes 10 with no shift.
        const float x = std::round(exact.x * places) / places;
        // The drop is rounded by itself, so glyphs of one size all have their shadow the same
        // number of pixels below.
        place.pen = Vec2(std::floor(x), std::round(exact.y) - std::round(drop * place.size));
        // Half the weight, because the spread is added on both sides of a stroke.
        place.spread = (outline + (glyph.font->Thickens() ? _weight / 2 : 0)) * place.size;
        place.shift = x - place.pen.x;
        use(glyph, place);
    }
}

void Label::PrepareGlyphs(std::string_view characters) const {
    GlyphAtlas& atlas = GlyphAtlas::Current();
    const float density = Density();
    std::optional<TextLayout> others;
    if (!characters.empty()) {
        TextLayout::Settings settings = _settings;
        settings.box = {0, 0};
        others = TextLayout::Make(characters, settings);
    }
    ForEachLayer([&](float outline, float drop, const std::optional<Color>&) {
        PlaceGlyphs(others ? *others : Layout(), density, outline, drop,
                    [&](const TextLayout::Glyph& glyph, const GlyphPlace& place) {
                        // It is not known where the given characters will stand, so small ones are
                        // wanted at each of the three shifts. The label's own text has known
                        // places and needs one.
                        const int places = others && place.size < FinePlacingSize ? FinePlacesPerPixel : 1;
                        for (int step = 0; step < places; ++step)
                            atlas.Want(*glyph.font, glyph.id, place.size, place.spread,
                                       others ? static_cast<float>(step) / places : place.shift);
                    });
    });
    atlas.RasteriseWanted();
}

// The glyphs that the mesh will need are rasterised with those of the frame's other labels.
bool Label::PrepareMesh() {
    GlyphAtlas& atlas = GlyphAtlas::Current();
    const float density = Density();
    ForEachLayer([&](float outline, float drop, const std::optional<Color>&) {
        PlaceGlyphs(Layout(), density, outline, drop, [&](const TextLayout::Glyph& glyph, const GlyphPlace& place) {
            atlas.Want(*glyph.font, glyph.id, place.size, place.spread, place.shift);
        });
    });
    return true;
}

void Label::AddLayers(Mesh& faces) {
    faces.Clear();
    faces.snapToPixels = true;
    faces.Use(GlyphAtlas::Current().Page());
    // Gets no texture of its own, because its vertices end up in the mesh of the faces.
    _behind.Clear();
    ForEachLayer([&](float outline, float drop, const std::optional<Color>& color) {
        AddGlyphs(color ? _behind : faces, outline, drop, color);
    });
}

void Label::AddGlyphs(Mesh& mesh, float outline, float drop, std::optional<Color> color) const {
    PlaceGlyphs(Layout(), _builtDensity, outline, drop, [&](const TextLayout::Glyph& glyph, const GlyphPlace& place) {
        const auto [bounds, uv] =
            GlyphAtlas::Current().Find(*glyph.font, glyph.id, place.size, place.spread, place.shift);
        // A layer's colour overrides the glyph's own, so coloured words still get a uniform
        // outline. The label's alpha multiplies either: 0.5 on a shadow of 0.5 gives 0.25.
        const std::optional<Color> own = color ? color : glyph.color;
        mesh.AddQuad(
            Rect::FromCorners((place.pen + bounds.Min()) / place.density, (place.pen + bounds.Max()) / place.density),
            uv, own ? own->WithAlpha(own->a * GetColor().a) : GetColor());
    });
}

void Label::FinishMesh(Mesh& mesh) {
    if (_behind.vertices.empty()) return;
    // An effect may have moved the faces, and the layers must go with them. This needs a face for
    // each glyph, so with fewer the layers stay put.
    if (GetNode().Find<MeshEffect>() && mesh.vertices.size() >= Layout().glyphs.size() * Mesh::QuadVertices) {
        Mesh plain;
        // The faces as they were before the effect, to compare with quad by quad.
        AddGlyphs(plain, 0, 0, std::nullopt);
        FollowFaces(_behind.vertices, plain.vertices, mesh.vertices);
    }
    // Put first, so that they are drawn before the faces and lie beneath them.
    mesh.vertices.insert(mesh.vertices.begin(), _behind.vertices.begin(), _behind.vertices.end());
}

}  // namespace keepsake

#pragma once

#include <string>

#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"

namespace keepsake {

/// Shows text in the game's font. It wraps at the node's width and shrinks until it fits the node; a side of 0 sets no
/// limit. Mesh effects get six vertices for each glyph of `Layout`, without outline and shadow.
///
/// In a layout: `text` (a key) or `literal`, `fontSize`, `minFontSize`, `shrink`, `wordWrap`, `align`, `lineSpacing`,
/// `rich`, `weight`, `outline` and `shadow` (colours), `outlineWidth`, `shadowDrop`.
class Label : public Graphic {
public:
    /// Writes the text for a key into its second argument, which holds the key itself until then.
    using Translator = Callback<std::string_view, std::string&>;
    /// For this run. Both give every label that holds a key its text again.
    static void SetTranslator(Translator translator);
    static void TranslateAll();

    Label() { SetCanPrepareMesh(); }

    void Bind(Binder& layout) override;

    const std::string& Text() const { return _text; }
    /// Plain text; the label forgets its key.
    void SetText(std::string text);
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size) { ChangeLayout(_settings.fontSize, size); }
    void SetShrinkToFit(bool shrink) { ChangeLayout(_shrink, shrink); }
    /// By default 60% of the font size.
    void SetMinFontSize(float size) { ChangeLayout(_minFontSize, size); }
    void SetWrap(bool wrap) { ChangeLayout(_settings.wrap, wrap); }
    TextAlign Align() const { return _settings.align; }
    void SetAlign(TextAlign align) { ChangeLayout(_settings.align, align); }
    void SetLineSpacing(float factor) { ChangeLayout(_settings.lineSpacing, factor); }
    void SetRichText(bool rich) { ChangeLayout(_settings.richText, rich); }

    // The look. Lengths are fractions of the font size, and a clear colour turns its part off.
    /// The width of the stroke that thickens the letters; 0.05 by default.
    void SetWeight(float weight) { Change(_weight, weight); }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { Change(_outlineColor, color); }
    /// How far the outline reaches beyond the letters; 0.09 by default.
    void SetOutlineWidth(float width) { Change(_outlineWidth, width); }
    /// An outlined label drops a shadow of the outline's colour unless given another.
    void SetShadowColor(Color color) { Change(_shadowColor, std::optional(color)); }
    /// 0.07 by default.
    void SetShadowDrop(float drop) { Change(_shadowDrop, drop); }

    const TextLayout& Layout() const;
    /// Where the layout's origin lies in the node.
    Vec2 LayoutOrigin() const;
    /// Whether the text does not fit the node.
    bool IsClipped() const { return Layout().overflows; }
    /// At the full font size; the width is that with no wrapping.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    /// Of any text in this label's settings, wrapped at `width` unless that is 0.
    Vec2 Measure(std::string_view text, float width = 0) const;
    /// Rasterises now the glyphs that the label would need for these characters at its present size and style, in
    /// every place a pen can take; with none, those of its own text where it stands. For a label that is hidden until
    /// something happens, or that will show numbers: the frame that first shows them then has nothing to rasterise.
    void PrepareGlyphs(std::string_view characters = {}) const;
    /// A texture coordinate at which the label's texture is solid, for underlines.
    static Vec2 SolidUv();

protected:
    /// What is laid out. A subclass that changes it calls `SetLayoutDirty`.
    virtual std::string_view ShownText() const { return Text(); }
    virtual void OnTextChanged() {}
    void SetLayoutDirty();

    bool PrepareMesh() override;
    void BuildMesh(Mesh& mesh) override;
    void FinishMesh(Mesh& mesh) override;
    bool IsMeshOutdated() const override;

private:
    template <class T>
    void ChangeLayout(T& field, const T& value) {
        if (Change(field, value)) SetLayoutDirty();
    }
    void Show(std::string text);
    void Translate();
    float Density() const;
    /// Where a glyph's picture goes, in pixels at `density`, with the atlas's arguments for it.
    struct GlyphPlace {
        float density, size, spread, shift;
        Vec2 pen;
    };

    /// Calls `use(outline, drop, color)` for the faces, which have no colour of their own, and then for the shadow and
    /// the outline if they are shown.
    template <class Use>
    void ForEachLayer(Use use) const;
    template <class Use>
    void PlaceGlyphs(const TextLayout& layout, float density, float outline, float drop, Use use) const;
    void AddLayers(Mesh& faces);
    void AddGlyphs(Mesh& mesh, float outline, float drop, std::optional<Color> color) const;

    std::string _text, _key;
    TextLayout::Settings _settings;
    bool _shrink = true;
    float _minFontSize = 0;
    float _weight = 0.05f, _outlineWidth = 0.09f, _shadowDrop = 0.07f;
    Color _outlineColor = Color::Clear();
    std::optional<Color> _shadowColor;

    mutable std::optional<TextLayout> _layout;
    mutable Vec2 _layoutBox{0};
    mutable std::optional<float> _preferredWidth;
    /// The width it was measured at, and the height.
    mutable std::optional<Vec2> _preferredHeight;
    /// Shadow and outline, kept apart until the mesh effects have run.
    Mesh _behind;
    float _builtDensity = 0;
    int _builtGeneration = 0;
    bool _listedForTranslation = false;
};

}  // namespace keepsake

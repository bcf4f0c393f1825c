/*
 * Recolours and shifts the glyph quads of the label on the same node, and adds lines to its text.
 * `ModifyMesh` keeps a fixed order: gradient, spacing, underline. The spacing expects the mesh to
 * hold one quad per glyph, in layout order. Line quads come last, which keeps them out of the
 * gradient and leaves the glyphs' vertex numbers as they were.
 */
#include "framework/ui/text/CorvaneTextExpand.h"

#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/text/StyledText.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneTextExpand);

void CorvaneTextExpand::Bind(Binder& layout) {
    layout.Value("useGradientColor", _useGradientColor);
    layout.Value("gradientColor1", _topLeft);
    layout.Value("gradientColor2", _topRight);
    layout.Value("gradientColor3", _bottomLeft);
    layout.Value("gradientColor4", _bottomRight);
    layout.Value("useAlign", _useAlign);
    layout.Value("wordSpace", _wordSpace);
    layout.Value("lineSpace", _lineSpace);
    layout.Value("useUnderline", _useUnderline);
    layout.Value("ignoreBreakSign", _ignoreBreakSign);
    layout.Value("lineHeight", _lineHeight);
    layout.Value("lineHeightJustify", _lineHeightJustify);
    layout.Value("lineOffset", _lineOffset);
    layout.Value("lineColor", _lineColor);
    layout.Value("lineAlignToMiddle", _lineAlignToMiddle);
    layout.Value("useCustomLineIndexArray", _useCustomLineIndexArray);
    layout.Value("customLineIndexArray", _customLineIndexArray);
}

void CorvaneTextExpand::SetLineHeight(float thickness) {
    _lineHeight = thickness;
    SetMeshDirty();
}

void CorvaneTextExpand::ModifyMesh(Mesh& mesh) {
    if (GetNode().LocalRect().Empty()) return;
    const Label& label = GetNode().Get<Label>();
    if (_useGradientColor) SetGradientColors(mesh);
    if (_useAlign) DoAlign(mesh, label.Layout());
    if (!_useUnderline) return;

    if (!_useCustomLineIndexArray) return Underline(mesh, label, 0, static_cast<int>(label.Layout().glyphs.size()) - 1);
    for (const Vec2& range : _customLineIndexArray)
        Underline(mesh, label, RoundToInt(std::min(range.x, range.y)), RoundToInt(std::max(range.x, range.y)));
}

void CorvaneTextExpand::SetGradientColors(Mesh& mesh) const {
    // Two triangles make a quad, in the order of these corners, so the gradient spans each glyph
    // and not the whole text. It replaces the colour a vertex had, alpha included.
    const Color quad[Mesh::QuadVertices] = {_topLeft, _topRight, _bottomRight, _bottomRight, _bottomLeft, _topLeft};
    for (size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].color = quad[i % Mesh::QuadVertices];
}

Vec2 CorvaneTextExpand::AlignOffset(const TextLayout& text, int line, int glyph) const {
    // With a `wordSpace` of 2 the third glyph of a line moves by 4, while the first keeps its x.
    // As y points up, a negative `lineSpace` moves the lines apart.
    return _useAlign ? Vec2(_wordSpace * (glyph - text.lines[line].firstGlyph), _lineSpace * line) : Vec2(0);
}

void CorvaneTextExpand::DoAlign(Mesh& mesh, const TextLayout& text) const {
    for (int line = 0; line < std::ssize(text.lines); ++line) {
        const int first = text.lines[line].firstGlyph, end = first + text.lines[line].glyphCount;
        for (size_t i = first * Mesh::QuadVertices; i < end * Mesh::QuadVertices; ++i)
            mesh.vertices.at(i).position += AlignOffset(text, line, i / Mesh::QuadVertices);
    }
}

/// Adds a quad for each line that has some of these glyphs.
void CorvaneTextExpand::Underline(Mesh& mesh, const Label& label, int first, int last) const {
    const TextLayout& text = label.Layout();
    const std::u32string characters = StyledText::FromTags(label.Text()).characters;
    const auto isLineFeed = [&](int glyph) {
        const size_t character = text.glyphs[glyph].character;
        return character < characters.size() && characters[character] == U'\n';
    };

    for (int line = 0; line < std::ssize(text.lines); ++line) {
        // The range, whose ends are both included, is cut to the line: for glyphs 10 to 19 and a
        // range of 5 to 14, glyphs 10 to 14 are underlined.
        const int from = std::max(first, text.lines[line].firstGlyph);
        int to = std::min(last, text.lines[line].firstGlyph + text.lines[line].glyphCount - 1);
        // Leaves the line feed out of the underline. A line that holds nothing else is then
        // skipped below.
        if (to >= from && _ignoreBreakSign && isLineFeed(to)) --to;
        if (to < from) continue;

        // With a thickness of 4 and a bottom at -30 the underline fills -34 to -30, or -32 to -28
        // when justified, which centres it on the bottom.
        const float top = GetLineBottomY(text, line) + (_lineHeightJustify ? _lineHeight / 2 : 0);
        // The layout does not contain the shift that `DoAlign` gave the glyphs, so the same offset
        // is added here.
        const Vec2 min = Vec2(text.glyphs[from].origin.x, top - _lineHeight) + AlignOffset(text, line, from);
        const Vec2 max = Vec2(text.glyphs[to].origin.x + text.glyphs[to].advance, top) + AlignOffset(text, line, to);
        mesh.AddQuad(Rect::FromCorners(label.LayoutOrigin() + min, label.LayoutOrigin() + max),
                     Rect::FromCorners(Label::SolidUv(), Label::SolidUv()), _lineColor);
    }
}

float CorvaneTextExpand::GetLineBottomY(const TextLayout& text, int line) const {
    // With a top of 0, a height of 40 and an offset of 3 this gives -43, or -23 from the middle.
    return text.lines[line].top - text.lines[line].height * (_lineAlignToMiddle ? 0.5f : 1) - _lineOffset;
}

}  // namespace keepsake

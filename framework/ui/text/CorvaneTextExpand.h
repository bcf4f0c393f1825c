#pragma once

#include <vector>

#include "engine/render/MeshEffect.h"

namespace keepsake {

class Label;
struct TextLayout;

/// Extras for the node's `Label`: spacing, a gradient over each character, and underlines. The label needs a size.
///
/// In a layout, each group with its switch:
/// - `useGradientColor`: `gradientColor1` to `gradientColor4`, for top left, top right, bottom left and bottom right.
/// - `useAlign`: `wordSpace` between characters, and `lineSpace`, which moves later lines up.
/// - `useUnderline`: `lineColor`, `lineHeight`, `lineOffset` (downwards), `lineHeightJustify` (else it hangs below its
///   place), `lineAlignToMiddle` (a strike-through), `ignoreBreakSign`; and with `useCustomLineIndexArray`, only the
///   characters in `customLineIndexArray="first last, first last"`.
class CorvaneTextExpand final : public MeshEffect {
public:
    void Bind(Binder& layout) override;

    float LineHeight() const { return _lineHeight; }
    void SetLineHeight(float thickness);

    void ModifyMesh(Mesh& mesh) override;

private:
    Vec2 AlignOffset(const TextLayout& text, int line, int glyph) const;
    void DoAlign(Mesh& mesh, const TextLayout& text) const;
    void SetGradientColors(Mesh& mesh) const;
    void Underline(Mesh& mesh, const Label& label, int first, int last) const;
    float GetLineBottomY(const TextLayout& text, int line) const;

    bool _useGradientColor = false;
    Color _topLeft, _topRight, _bottomLeft, _bottomRight;

    bool _useAlign = false;
    float _wordSpace = 0, _lineSpace = 0;

    bool _useUnderline = false, _ignoreBreakSign = true, _lineHeightJustify = true, _lineAlignToMiddle = false;
    float _lineHeight = 1.5f, _lineOffset = 0;
    Color _lineColor;
    bool _useCustomLineIndexArray = false;
    std::vector<Vec2> _customLineIndexArray;
};

}  // namespace keepsake

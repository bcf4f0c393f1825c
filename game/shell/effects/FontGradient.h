#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/MeshEffect.h"

namespace keepsake {

KEEPSAKE_ENUM(GradientMode, TopToBottom, BottomToTop, LeftToRight, RightToLeft);
KEEPSAKE_ENUM(GradientType, WholeText, PerCharacter);

/// Colours a text through three colours, each glyph by itself or all as one.
///
/// In a layout: `colorTop`, `colorCenter`, `colorBottom`, `multiplyTextColor`, `gradientMode`, `gradientType`.
class FontGradient final : public MeshEffect {
public:
    void Bind(Binder& layout) override;
    void ModifyMesh(Mesh& mesh) override;

private:
    void Paint(std::span<Vertex> vertices) const;
    Color ColorAt(float t) const;

    Color _colorTop, _colorCenter, _colorBottom = Color::Black();
    bool _multiplyTextColor = false;
    GradientMode _gradientMode = GradientMode::TopToBottom;
    GradientType _gradientType = GradientType::PerCharacter;
};

}  // namespace keepsake

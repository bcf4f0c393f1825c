#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshEffect.h"

namespace keepsake {

/// Outlines the node's `Label` in a shader, at any width and with no extra glyphs in the atlas. It widens each glyph's
/// quad to make room. Outlines that look alike share a material, and so a draw call.
///
/// In a layout: `OutlineColor`, `OutlineWidth` (units; 0 for none), and `OutlineMat`, whose shader draws it.
class CorvaneTextOutline final : public MeshEffect {
public:
    void Bind(Binder& layout) override;

    void ChangeColor(Color color);
    /// "#RRGGBB", or a basic colour's name.
    void ChangeColor(std::string_view html);
    void SetOutlineWidth(int width);

    void ModifyMesh(Mesh& mesh) override;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

private:
    void Refresh() const;
    const MaterialPtr& SharedMaterial() const;

    Color _outlineColor;
    int _outlineWidth = 0;
    MaterialPtr _outlineMat = Material::Make("Outline");
};

}  // namespace keepsake

#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Gives graphics one chosen material, without changing the pictures they show.
///
/// In a layout: `spriteDefaultMat`.
class CorvaneShaderHelper final : public Behaviour {
public:
    MaterialPtr SpriteDefaultMat = Material::Make("Default");

    void Bind(Binder& layout) override;

    /// A node with no graphic is logged and skipped.
    void ConvertGradientMat(const std::vector<Ref<Node>>& nodes) const;
};

}  // namespace keepsake

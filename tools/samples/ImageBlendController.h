#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// A sample script: while the pointer is held, its height on the screen sets the "_BlendAmount" of a material, which
/// the node's picture is drawn with. The shader "Blend" fades a picture to its `_BlendColor`.
///
/// In a layout: `blendMaterial`.
class ImageBlendController final : public Behaviour {
public:
    void Bind(Binder& layout) override;
    void Update() override;

private:
    void OnCreate() override;

    MaterialPtr _blendMaterial;
};

}  // namespace keepsake

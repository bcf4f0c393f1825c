#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// A sample script: the pointer rubs out the node's image, as on a scratch card. It works on a copy of the sprite.
///
/// In a layout: `erSize`, the eraser's radius in the sprite's pixels.
class DrawLines final : public Behaviour {
public:
    void Bind(Binder& layout) override;
    void Update() override;

private:
    void Start() override;
    void Erase(Vec2 from, Vec2 to);

    int _erSize = 10;
    Bitmap _colors;
    TexturePtr _texture;
    /// In pixels, while the pointer is erasing.
    std::optional<Vec2> _lastPos;
};

}  // namespace keepsake

#pragma once

#include "engine/render/Image.h"
#include "engine/ui/TapArea.h"

namespace keepsake {

/// Takes over the taps of the node's `Image`, and lets them through wherever its sprite is less than half opaque.
class CorvaneUIAlphaButton final : public TapArea {
public:
    bool ContainsPoint(Vec2 world) const override;

protected:
    void Start() override;

private:
    float AlphaAt(Vec2 uv) const;

    Ref<Image> _image;
    /// The sprite's own pixels, read at the first tap on it.
    mutable Bitmap _pixels;
    mutable SpritePtr _pixelsOf;
};

}  // namespace keepsake

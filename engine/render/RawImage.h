#pragma once

#include "engine/render/Graphic.h"

namespace keepsake {

/// `Cover` fills the node and crops the picture; `Contain` shows all of it.
KEEPSAKE_ENUM(PictureFit, Stretch, Cover, Contain);

/// Shows a texture of its own, such as a still or a video, and nothing while it has none.
///
/// In a layout: `fit`, `focus`, `radius`.
class RawImage : public Graphic {
public:
    RawImage() { SetHitTarget(true); }

    void Bind(Binder& layout) override;

    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture);
    /// The part that is shown, in fractions of the texture from its bottom left.
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(Rect part) { Change(_uvRect, part); }
    void SetFit(PictureFit fit) { Change(_fit, fit); }
    /// What `Cover` keeps when it crops: (0.5, 1) is the top.
    void SetFocus(Vec2 focus) { Change(_focus, focus); }
    /// Much cheaper than a rounded `Mask`.
    void SetCornerRadius(float radius) { Change(_cornerRadius, radius); }
    /// Gives the node one unit for each pixel shown.
    void SetNativeSize();

    float PreferredWidth() const override { return ShownPixels().x; }
    float PreferredHeight() const override { return ShownPixels().y; }

protected:
    void BuildMesh(Mesh& mesh) override;
    bool IsMeshOutdated() const override { return _builtFor != ShownPixels(); }

private:
    Vec2 ShownPixels() const;

    TexturePtr _texture;
    Rect _uvRect{0, 0, 1, 1};
    PictureFit _fit = PictureFit::Stretch;
    Vec2 _focus{0.5f};
    float _cornerRadius = 0;
    Vec2 _builtFor{0};
};

}  // namespace keepsake

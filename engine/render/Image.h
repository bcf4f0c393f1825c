#pragma once

#include "engine/render/Graphic.h"

namespace keepsake {

/// `Auto` is sliced for a sprite with a border, and simple otherwise.
KEEPSAKE_ENUM(ImageType, Auto, Simple, Sliced, Tiled);
/// Where a fill starts: a bar from that edge, or a ring from the top.
KEEPSAKE_ENUM(FillMode, None, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

/// Shows a sprite over its node, or plain colour when it has none.
///
/// In a layout: `sprite` (a node with no size takes the sprite's), `type`, `fill`, `amount`, `keepAspect`,
/// `borderScale`, `blend`, and `radius` for plain colour and simple sprites.
class Image : public Graphic {
public:
    Image() { SetHitTarget(true); }

    void Bind(Binder& layout) override;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    /// From the library. An unknown name is logged, and leaves the sprite as it is.
    void SetSpriteName(std::string_view name);
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    void SetType(ImageType type) { Change(_type, type); }
    /// Shrinks a simple sprite to its own proportions.
    void SetKeepAspect(bool keep) { Change(_keepAspect, keep); }
    /// Scales the border of a sliced sprite, and the tiles of a tiled one.
    void SetBorderScale(float scale) { Change(_borderScale, scale); }
    void SetCornerRadius(float radius) { Change(_cornerRadius, radius); }
    void SetBlend(Blend blend) { Change(_blend, blend); }

    /// A sliced bar grows with both its ends kept; anything else is cut off.
    void SetFill(FillMode fill) { Change(_fill, fill); }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    float PreferredWidth() const override { return _sprite ? _sprite->size.x : 0; }
    float PreferredHeight() const override { return _sprite ? _sprite->size.y : 0; }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    void SetLayoutSprite(SpritePtr sprite);
    ImageType EffectiveType() const;

    SpritePtr _sprite;
    ImageType _type = ImageType::Auto;
    FillMode _fill = FillMode::None;
    Blend _blend = Blend::Normal;
    float _fillAmount = 1;
    float _borderScale = 1;
    float _cornerRadius = 0;
    bool _keepAspect = false;
};

}  // namespace keepsake

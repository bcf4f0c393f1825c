#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/motion/Tween.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;
class ParticleEmitter;
class RawImage;

/// A band of light that sweeps over the screen, in a random direction and colour, and leaves a new picture behind it.
///
/// In a layout: `scanEffAnimTime`, and three lists of equal length, `mainColors`, `tail1Colors` and `tail2Colors`.
class PictureScan final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    float Seconds() const { return _scanEffAnimTime; }
    /// After `Seconds` the picture covers the screen, while the band flies on.
    void Play(TexturePtr picture);
    /// When the picture below has taken the new one over.
    void HideNextPicture();
    void Reset();

private:
    void PickColours();
    void Reveal(float progress);

    Ref<RawImage> _imgNext;
    Ref<Node> _rectTransScanEff;
    Ref<ParticleEmitter> _psMain, _psTail1, _psTail2;
    Ref<Image> _spritePsBg;
    float _scanEffAnimTime = 1;
    std::vector<Color> _scanEffMainColor, _scanEffTail1Color, _scanEffTail2Color;
    Tween _sweep;
};

}  // namespace keepsake

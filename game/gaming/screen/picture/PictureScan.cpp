/*
 * Shows a new picture by moving a glowing band across the node while the picture's material
 * uncovers it at the same pace. `Play` sets up direction, colours and starting state, then hands
 * both movements to one tween sequence, so killing that stops them together. The picture is fully
 * uncovered after `Seconds`, and `HideNextPicture` can then remove it without disturbing the band.
 */
#include "game/gaming/screen/picture/PictureScan.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(PictureScan);

namespace {

/// The way the band travels, in degrees, by `ScanEffDirType`.
constexpr std::array Headings{0.0f, 180.0f, 270.0f, 90.0f};

}  // namespace

void PictureScan::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Field("_imgNext", _imgNext);
    layout.Field("_rectTransScanEff", _rectTransScanEff);
    layout.Field("_psMain", _psMain);
    layout.Field("_psTail1", _psTail1);
    layout.Field("_psTail2", _psTail2);
    layout.Field("_spritePsBg", _spritePsBg);
    layout.Value("scanEffAnimTime", _scanEffAnimTime);
    layout.Value("mainColors", _scanEffMainColor);
    layout.Value("tail1Colors", _scanEffTail1Color);
    layout.Value("tail2Colors", _scanEffTail2Color);
}

void PictureScan::Play(TexturePtr picture) {
    // Ends a sweep that is still running, which would otherwise go on writing its own progress to
    // the new picture.
    Reset();
    const float heading = Random::Pick(Headings);
    const Vec2 forward(std::cos(heading * RadiansPerDegree), std::sin(heading * RadiansPerDegree));
    // The middle of the edge the band comes from. On a node of 1000 by 2000, heading 0 gives
    // (-500, 0) and the band goes to (500, 0), then on to (1000, 0), where it stays active until
    // the next `Reset`.
    const Vec2 start = -0.5f * forward * GetNode().Size();

    _imgNext->SetTexture(std::move(picture));
    _imgNext->GetMaterial()->SetFloat("_Angle", heading);
    _imgNext->GetNode().SetActive(true);
    // The material still holds the progress of the last sweep, which would show the picture at
    // once.
    Reveal(0);

    Node& band = *_rectTransScanEff;
    PickColours();
    band.SetPosition(start);
    band.SetRotation(heading);
    band.SetActive(true);
    _sweep = Tweens::MakeSequence(*this)
                 .Append(Tweens::Move(band, -start, _scanEffAnimTime).SetEase(Ease::Linear))
                 .Join(Tweens::Value(0, 1, _scanEffAnimTime, {this, &PictureScan::Reveal}).SetEase(Ease::Linear))
                 .Append(Tweens::Move(band, -2.0f * start, _scanEffAnimTime).SetEase(Ease::Linear));
}

void PictureScan::HideNextPicture() {
    _imgNext->GetNode().SetActive(false);
    _imgNext->SetTexture(nullptr);
}

void PictureScan::Reset() {
    _sweep.Kill();
    _rectTransScanEff->SetActive(false);
    HideNextPicture();
}

void PictureScan::PickColours() {
    // One index serves all the lists, so the colours of a set stay together. `at` throws if a list
    // is empty or shorter than the main one.
    const int set = Random::Range(0, static_cast<int>(_scanEffMainColor.size()));
    _spritePsBg->SetColor(_scanEffMainColor.at(set));
    _psMain->SetStartColor(_scanEffMainColor.at(set));
    _psTail1->SetStartColor(_scanEffTail1Color.at(set));
    _psTail2->SetStartColor(_scanEffTail2Color.at(set));
}

void PictureScan::Reveal(float progress) {
    _imgNext->GetMaterial()->SetFloat("_Progress", progress);
}

}  // namespace keepsake

/*
 * Runs a timed shader sweep over an image. OnCreate makes one material for this node. OnEnable or
 * a caller of OnWaitAnim starts the SlowLight routine, which puts that material on the image,
 * advances _nowTime and hands it to the shader each frame through SetShader. The routine's end and
 * OnDisable both take the material off again through RemoveLight.
 */
#include "framework/ui/effects/CorvaneSetFlowTexMaterial.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneSetFlowTexMaterial);

namespace {

constexpr float LongestLength = 0.5f;

}  // namespace

void CorvaneSetFlowTexMaterial::Bind(Binder& layout) {
    layout.Value("shader", _shader);
    layout.Value("lightColor", color);
    layout.Value("power", power);
    layout.Value("speed", speed);
    layout.Value("largeWidth", largeWidth);
    layout.Value("littleWidth", littleWidth);
    layout.Value("length", length);
    layout.Value("skewRadio", skewRadio);
    layout.Value("moveTime", moveTime);
}

void CorvaneSetFlowTexMaterial::OnCreate() {
    _image = GetNode().Find<Image>();
    if (_image) {
        _imageMat = Material::Make(_shader);
        // Between sweeps the image shows plainly, whatever material its layout gave it.
        _image->SetMaterial(nullptr);
    }
    // Without an image there is no material, and this call only brings the bound values into
    // range.
    SetShader();
}

void CorvaneSetFlowTexMaterial::OnEnable() {
    if (moveTime > 0) OnWaitAnim(moveTime);
}

void CorvaneSetFlowTexMaterial::OnDisable() {
    StopAllRoutines();
    RemoveLight();
}

void CorvaneSetFlowTexMaterial::OnWaitAnim(float seconds) {
    // A sweep under way is stopped first, or two routines would both advance _nowTime.
    StopAllRoutines();
    if (_imageMat && !_image->IsGrey()) StartRoutine(SlowLight(seconds));
}

Routine CorvaneSetFlowTexMaterial::SlowLight(float seconds) {
    _image->SetMaterial(_imageMat);
    for (_nowTime = 0; _nowTime < seconds;) {
        _nowTime += Clock::Delta();
        SetShader();
        co_await NextFrame();
    }
    RemoveLight();
}

void CorvaneSetFlowTexMaterial::RemoveLight() const {
    // Only the sweep's own material is taken off, so one that other code has set since then stays.
    if (_image && _image->GetMaterial() == _imageMat) _image->SetMaterial(nullptr);
}

void CorvaneSetFlowTexMaterial::SetShader() {
    length = std::clamp(length, 0.0f, LongestLength);
    skewRadio = Clamp01(skewRadio);
    if (!_imageMat) return;
    _imageMat->SetColor("_FlowlightColor", color);
    _imageMat->SetFloat("_Power", power);
    _imageMat->SetFloat("_MoveSpeed", speed);
    _imageMat->SetFloat("_LargeWidth", largeWidth);
    _imageMat->SetFloat("_LittleWidth", littleWidth);
    _imageMat->SetFloat("_SkewRadio", skewRadio);
    _imageMat->SetFloat("_Lengthlitandlar", length);
    _imageMat->SetFloat("_MoveTime", _nowTime);

    // The sprite's place on its page, from the bottom left, for a shader that works in texture coordinates.
    const Rect uv = _image->GetSprite() ? _image->GetSprite()->uv : Rect{0, 0, 1, 1};
    _imageMat->SetFloat("_WidthRate", uv.width);
    _imageMat->SetFloat("_HeightRate", uv.height);
    _imageMat->SetFloat("_XOffset", uv.x);
    // With uv.y at 0.1 and a height of 0.5 the sprite ends at 0.6, which leaves an offset of 0.4
    // from the page's other edge.
    _imageMat->SetFloat("_YOffset", 1 - uv.Max().y);
}

}  // namespace keepsake

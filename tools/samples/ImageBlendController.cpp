#include "tools/samples/ImageBlendController.h"

#include <algorithm>

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ImageBlendController);

namespace {

const Shader BlendShader("Blend", R"(
uniform vec4 _BlendColor;
uniform float _BlendAmount;

vec4 Shade() {
    vec4 color = Sample(vUv) * vColor;
    return vec4(mix(color.rgb, _BlendColor.rgb * color.a, _BlendAmount), color.a);
}
)",
                         {{"_BlendColor", Vec4(1)}, {"_BlendAmount", 0.0f}});

}  // namespace

void ImageBlendController::Bind(Binder& layout) {
    layout.Value("blendMaterial", _blendMaterial);
}

void ImageBlendController::OnCreate() {
    if (auto* picture = GetNode().Find<Graphic>()) picture->SetMaterial(_blendMaterial);
}

void ImageBlendController::Update() {
    if (!_blendMaterial || !Input::IsPointerDown()) return;
    const float height = 0.5f + Input::PointerWorld().y / Screen::CanvasSize().y;
    _blendMaterial->SetFloat("_BlendAmount", std::clamp(height, 0.0f, 1.0f));
}

}  // namespace keepsake

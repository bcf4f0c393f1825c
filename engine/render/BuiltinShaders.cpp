#include "engine/render/Material.h"

namespace keepsake {

namespace {

// Nearly every pixel goes through this one, often on a software rasteriser. Add nothing to it.
const Shader Default("Default", R"(
vec4 Shade() { return Sample(vUv) * vColor; }
)");

const Shader Grey("Grey", R"(
vec4 Shade() {
    vec4 color = Sample(vUv) * vColor;
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
)");

// Draws an edge of _OutlineWidth units behind the picture, as far as the mesh reaches. Where a mesh effect has widened
// the quads for it, `extra` holds the corners of the picture's own part of the texture.
const Shader Outline("Outline", R"(
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;

vec4 Own(vec2 uv) {
    bool inside = all(greaterThanEqual(uv, vExtra.xy)) && all(lessThanEqual(uv, vExtra.zw));
    return Sample(uv) * float(inside || vExtra == vec4(0.0));
}

vec4 Shade() {
    const int Directions = 12;
    mat2 reach = mat2(dFdx(vUv), dFdy(vUv)) * (_OutlineWidth * uPixelsPerUnit);
    float edge = 0.0;
    for (int i = 0; i < Directions; ++i) {
        float angle = 6.2831853 * float(i) / float(Directions);
        edge = max(edge, Own(vUv + reach * vec2(cos(angle), sin(angle))).a);
    }
    vec4 face = Own(vUv) * vColor;
    return face + vec4(_OutlineColor.rgb, 1.0) * (_OutlineColor.a * edge * vColor.a * (1.0 - face.a));
}
)",
                     {{"_OutlineColor", Vec4(1)}, {"_OutlineWidth", 2.0f}});

// A wide and a narrow band of light that cross the picture from the left as _MoveTime runs, once in every 5 /
// _MoveSpeed seconds. Their widths are squared distances, in widths of the picture.
const Shader FlowLight("FlowLight", R"(
uniform vec4 _FlowlightColor;
uniform float _Power, _MoveSpeed, _MoveTime, _LargeWidth, _LittleWidth, _Lengthlitandlar, _SkewRadio;

float Band(float away, float width) { return max(0.0, 1.0 - away * away / max(width, 1e-6)); }

vec4 Shade() {
    vec4 color = Sample(vUv) * vColor;
    float away = vLocal.x - (vLocal.y - 0.5) * _SkewRadio - (fract(_MoveTime * _MoveSpeed / 5.0) * 3.0 - 1.0);
    float light = Band(away, _LargeWidth) + Band(away + _Lengthlitandlar, _LittleWidth);
    color.rgb += _FlowlightColor.rgb * (light * _Power * _FlowlightColor.a * color.a);
    return color;
}
)",
                       {{"_FlowlightColor", Vec4(1)},
                        {"_Power", 0.55f},
                        {"_MoveSpeed", 5.0f},
                        {"_MoveTime", 0.0f},
                        {"_LargeWidth", 0.003f},
                        {"_LittleWidth", 0.0003f},
                        {"_Lengthlitandlar", 0.1f},
                        {"_SkewRadio", 0.2f}});

// Shows the picture behind a soft edge that travels towards _Angle (degrees; 0 is rightwards, 90 upwards): nothing at
// _Progress 0, and all of it at 1.
const Shader Wipe("Wipe", R"(
uniform float _Progress, _Softness, _Angle;

vec4 Shade() {
    vec2 direction = vec2(cos(radians(_Angle)), sin(radians(_Angle)));
    float along = 0.5 + dot(vLocal - 0.5, direction) / (abs(direction.x) + abs(direction.y));
    float softness = max(_Softness, 1e-4);
    return Sample(vUv) * vColor * smoothstep(0.0, softness, _Progress * (1.0 + softness) - along);
}
)",
                  {{"_Progress", 1.0f}, {"_Softness", 0.15f}, {"_Angle", 0.0f}});

}  // namespace

}  // namespace keepsake

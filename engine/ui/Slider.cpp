/*
 * Turns a press or drag into a value in the range, and the value into a fill amount and handle
 * anchor. Everything goes through `SetValue`, so the picture and the value agree.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/TapArea.h"

namespace keepsake {

KEEPSAKE_SCRIPT(Slider);

void Slider::Bind(Binder& layout) {
    layout.OptionalField("_fill", _fill);
    layout.OptionalField("_handle", _handle);
    layout.Value("min", _min);
    layout.Value("max", _max);
    layout.Value("value", _value);
    layout.Value("whole", _whole);
    layout.Event("change", [this](const std::string&, Callback<> call) {
        Changed.Add(Callback<float>::Unowned(std::move(call)));
    });
}

void Slider::OnCreate() {
    TapArea::Ensure(GetNode());
    if (_fill) _fill->SetFill(FillMode::Left);
    SetValue(_value);
}

void Slider::SetValue(float value) {
    // Rounds before clamping, so a limit that is not whole can still be the result.
    value = std::max(_min, std::min(_whole ? static_cast<float>(Round(value)) : value, _max));
    const float fraction = InverseLerp(_min, _max, value);
    // Redrawn even for an equal value, which `SetRange` needs: 0.5 stays 0.5 when 0 to 1 becomes 0
    // to 2, but its fraction falls to 0.25.
    if (_fill) _fill->SetFillAmount(fraction);
    if (_handle) _handle->SetAnchor({fraction, 0.5f});
    if (std::exchange(_value, value) != value) Changed.EmitGuarded(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SlideTo(Vec2 world) {
    const Rect track = GetNode().LocalRect();
    SetValue(Lerp(_min, _max, InverseLerp(track.x, track.Max().x, GetNode().ToLocal(world).x)));
}

}  // namespace keepsake

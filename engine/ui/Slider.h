#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

class Image;

/// A value that is chosen by pressing or dragging along the node's width.
///
/// In a layout: `min`, `max`, `value`, `whole`, `change`; `_fill`, an image that fills from the left; and `_handle`,
/// which is anchored at the value within its parent.
class Slider : public Behaviour, public PressHandler, public DragHandler {
public:
    /// Also for changes made by `SetValue`.
    Signal<float> Changed;

    void Bind(Binder& layout) override;

    float Value() const { return _value; }
    /// Clamped to the range, and rounded when `whole` is set.
    void SetValue(float value);
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override { SlideTo(event.position); }
    void OnDrag(const PointerEvent& event) override { SlideTo(event.position); }

protected:
    void OnCreate() override;

private:
    void SlideTo(Vec2 world);

    Ref<Image> _fill;
    Ref<Node> _handle;
    float _min = 0, _max = 1, _value = 0;
    bool _whole = false;
};

}  // namespace keepsake

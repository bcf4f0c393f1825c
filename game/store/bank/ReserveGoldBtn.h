#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;
class Label;

/// The small pig of the home screen and the victory dialog, over a bar that shows how full it is. Call `UpInfo` when
/// showing it; it follows claims and purchases by itself.
class ReserveGoldBtn final : public Behaviour {
public:
    void Bind(Binder& layout) override;
    void UpInfo();

private:
    void OnCreate() override;

    Ref<Image> _icon, _fill;
    Ref<Label> _txtCount;
    Ref<Node> _txtFull, _redDot;
};

}  // namespace keepsake

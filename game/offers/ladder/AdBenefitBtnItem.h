#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Label;

/// The video ladders' button on the home screen, which shows what is waiting there.
class AdBenefitBtnItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateState();

    Ref<Node> _objRedDot, _objFreeTag, _objCount;
    Ref<Label> _txtCount;
};

}  // namespace keepsake

#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Label;

/// The home screen's entry to the fail pack. It counts down, and is there only while the pack is on sale.
class FailLimitPackBtn final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void InitBtn();

private:
    void OnEnable() override;
    void RefreshTime();

    Ref<Label> _txtTime;
};

}  // namespace keepsake

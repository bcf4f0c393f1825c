#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// The home screen's entry to the daily packs, with a red dot until it has been tapped today. It shares its node with
/// the button, whose own action opens the form.
class DailyPackBtn final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void InitBtn();

private:
    void OnClick();

    Ref<Node> _redDot;
};

}  // namespace keepsake

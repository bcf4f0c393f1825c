#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"
#include "game/data/enums/SoundID.h"

namespace keepsake {

/// Plays a sound when its node is pressed. Every element with a `click` has one.
///
/// In a layout: `sound`, a row of the sound table; `ButtonSound.enabled="false"` for silence.
class ButtonSound final : public Behaviour, public PressHandler {
public:
    void Bind(Binder& layout) override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    SoundID _soundId = SoundID::ButtonClick;
};

}  // namespace keepsake

/*
 * Sounds at the press, before it is known whether a click follows; a button that is not
 * interactable stays silent, while a node without any button always sounds.
 */
#include "game/shell/widgets/ButtonSound.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/Button.h"
#include "game/shell/sound/SoundExtension.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ButtonSound);
KEEPSAKE_IMPLIED_BY(ButtonSound, "click", "sound");

void ButtonSound::Bind(Binder& layout) {
    layout.Value("sound", _soundId);
}

void ButtonSound::OnPointerDown(const PointerEvent&) {
    const Button* button = GetNode().Find<Button>();
    if (!button || button->Interactable()) SoundExtension::PlaySound(_soundId);
}

}  // namespace keepsake

/*
 * Plays one sound whenever the node is enabled and another whenever it is disabled, and keeps no
 * state.
 */
#include "game/shell/widgets/PopupSound.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/shell/sound/SoundExtension.h"

namespace keepsake {

KEEPSAKE_SCRIPT(PopupSound);

void PopupSound::OnEnable() {
    SoundExtension::PlaySound(SoundID::PopupAppear);
}

void PopupSound::OnDisable() {
    SoundExtension::PlaySound(SoundID::PopupDisappear);
}

}  // namespace keepsake

/*
 * Runs one delayed fade on its node, which `Restart` replaces.
 */
#include "game/girls/album/pager/AutoHideUI.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AutoHideUI);

namespace {

constexpr float IdleSeconds = 2;
constexpr float FadeSeconds = 1;

}  // namespace

void AutoHideUI::Restart() {
    // The old fade goes first, or its completion could hide the node during the new wait.
    Stop();
    GetNode().SetAlpha(1);
    GetNode().SetActive(true);
    // Left alone, the node is hidden 3 seconds after the last `Restart`: 2 of waiting and 1 of
    // fading.
    _fade = Tweens::Fade(GetNode(), 0, FadeSeconds).SetDelay(IdleSeconds);
    _fade.OnComplete({this, [this] { GetNode().SetActive(false); }});
}

}  // namespace keepsake

/*
 * Reads the node's present scale and alpha as the targets, then drops the node to its starting
 * values, so it settles where it stood before being shown. Hiding completes the entrance instead
 * of abandoning it halfway.
 */
#include "game/shell/widgets/PopIn.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(PopIn);
KEEPSAKE_IMPLIED_BY(PopIn, "popFrom");

namespace {

constexpr float FadeSeconds = 0.14f;
constexpr float FirstAlpha = 0.3f;

}  // namespace

void PopIn::Bind(Binder& layout) {
    layout.Value("popFrom", _from);
    layout.Value("popSeconds", _seconds);
    layout.Value("popEase", _ease);
    layout.Value("popFade", _fades);
}

void PopIn::OnEnable() {
    Node& node = GetNode();
    const Sequence entrance = Tweens::MakeSequence(*this);
    if (_fades) {
        // The tween is made before the alpha is lowered, or it would aim at the lowered value.
        entrance.Insert(0, Tweens::Fade(node, node.Alpha(), FadeSeconds));
        node.SetAlpha(node.Alpha() * FirstAlpha);
    }
    if (_from != 1) {
        entrance.Insert(0, Tweens::Scale(node, node.Scale(), _seconds).SetEase(_ease));
        node.SetScale(node.Scale() * _from);
    }
    _entrance = entrance.SetUnscaled();
}

}  // namespace keepsake

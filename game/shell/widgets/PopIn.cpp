#include "game/shell/widgets/PopIn.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(PopIn);
KEEPSAKE_IMPLIED_BY(PopIn, "popFrom");

namespace {

constexpr float GrowSeconds = 0.28f;
constexpr float FadeSeconds = 0.14f;
constexpr float FirstAlpha = 0.3f;

}  // namespace

void PopIn::Bind(Binder& layout) {
    layout.Value("popFrom", _from);
}

void PopIn::OnEnable() {
    Node& node = GetNode();
    const Sequence entrance = Tweens::MakeSequence(*this).Append(Tweens::Fade(node, node.Alpha(), FadeSeconds));
    node.SetAlpha(node.Alpha() * FirstAlpha);
    if (_from != 1) {
        entrance.Join(Tweens::Scale(node, node.Scale(), GrowSeconds).SetEase(Ease::OutBack));
        node.SetScale(node.Scale() * _from);
    }
    _entrance = entrance.SetUnscaled();
}

}  // namespace keepsake

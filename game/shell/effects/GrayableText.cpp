#include "game/shell/effects/GrayableText.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GrayableText);

void GrayableText::Bind(Binder& layout) {
    layout.Value("grayColor", _gray.color);
    layout.Value("grayTextFont", _gray.material);
}

void GrayableText::OnCreate() {
    const Label& text = GetNode().Get<Label>();
    // A button that starts off may have greyed it already, which is not its own look.
    _source = Look{text.GetColor(), text.IsGrey() ? nullptr : text.GetMaterial()};
}

void GrayableText::SetGrayable(bool gray) {
    Label& text = GetNode().Get<Label>();
    const Look& look = gray ? _gray : _source;
    text.SetColor(look.color);
    text.SetMaterial(look.material);
}

}  // namespace keepsake

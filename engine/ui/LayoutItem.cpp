/*
 * Gives a node the width, height or both that its graphic prefers, and tells the enclosing group
 * whether to leave the node out.
 */
#include "engine/ui/LayoutItem.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(LayoutItem);
KEEPSAKE_IMPLIED_BY(LayoutItem, "ignoreLayout", "fitContent");

void LayoutItem::Bind(Binder& layout) {
    layout.Value("ignoreLayout", _ignoreLayout);
    layout.Value("fitContent", _fitContent);
}

void LayoutItem::FitNow() {
    // With no axis to fit, the search for a graphic is spared, as this runs every frame.
    const Graphic* graphic = _fitContent == Axes::None ? nullptr : GetNode().Find<Graphic>();
    if (!graphic) return;
    if (HasAxis(_fitContent, 0)) GetNode().SetWidth(graphic->PreferredWidth());
    if (HasAxis(_fitContent, 1)) GetNode().SetHeight(graphic->PreferredHeight());
}

}  // namespace keepsake

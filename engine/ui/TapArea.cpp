/*
 * Makes a node receive taps, preferring the graphic it has to adding an invisible one.
 */
#include "engine/ui/TapArea.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(TapArea);

void TapArea::Ensure(Node& node) {
    if (Graphic* graphic = node.Find<Graphic>())
        graphic->SetHitTarget(true);
    else
        node.Add<TapArea>();
}

}  // namespace keepsake

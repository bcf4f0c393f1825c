/*
 * Reads the two tween settings from the layout and, on opening, only writes a line to the log
 * without touching the node.
 */
#include "framework/ui/effects/CorvaneSimpleTweenAnimation.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneSimpleTweenAnimation);

void CorvaneSimpleTweenAnimation::Bind(Binder& layout) {
    layout.Value("time", time);
    layout.Value("ease", ease);
}

void CorvaneSimpleTweenAnimation::Open(Node&) {
    CorvaneDebug::Log("Open In CorvaneSimpleTweenAnimation");
}

}  // namespace keepsake

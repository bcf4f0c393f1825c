/*
 * Puts a group's canvas on the default sorting layer at its depth times DepthFactor: depth 2 gives
 * 20000.
 */
#include "framework/ui/CorvaneFrameworkUIGroupHelper.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneFrameworkUIGroupHelper);

void CorvaneFrameworkUIGroupHelper::SetDepth(int depth) {
    GetNode().SetCanvas(Canvas{SortingLayer::Default, depth * DepthFactor});
}

}  // namespace keepsake

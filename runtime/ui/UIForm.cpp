/*
 * Turns each real change of a form's depth, cover or pause into one hook call, storing the new
 * value first so that the hook already reads it.
 */
#include "runtime/ui/UIForm.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "runtime/ui/UIGroup.h"

namespace keepsake {

const std::string& UIForm::Name() const {
    return GetNode().Name();
}

void UIForm::SetDepthInGroup(int depth) {
    if (std::exchange(_depthInGroup, depth) != depth) Guarded([&] { OnDepthChanged(_group->Depth(), depth); });
}

void UIForm::SetCovered(bool covered) {
    if (std::exchange(_covered, covered) != covered) Guarded([&] { covered ? OnCover() : OnReveal(); });
}

void UIForm::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    // The node switches before the hook, so OnResume finds it already set active.
    GetNode().SetActive(!paused);
    Guarded([&] { paused ? OnPause() : OnResume(); });
}

}  // namespace keepsake

/*
 * Posts the building of a scene to the stage, and reports the outcome as an event that hands the
 * caller's `userData` back.
 */
#include "runtime/scenes/SceneComponent.h"

#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/scene/Stage.h"
#include "runtime/core/Components.h"
#include "runtime/core/InstancePool.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(SceneComponent);

void SceneComponent::LoadScene(const std::string& assetName, const std::any& userData) {
    // Captures copies, because the caller's arguments may be gone when this runs.
    const auto build = [assetName, userData] {
        EventComponent& events = Components::Get<EventComponent>();
        try {
            Layouts::Instantiate(LayoutNameOf(assetName), Stage::Current().Root());
            events.Fire(LoadSceneSuccessEventArgs{assetName, userData});
        } catch (const LayoutError& error) {
            // Only a `LayoutError` becomes a failure event; another exception passes through.
            events.Fire(LoadSceneFailureEventArgs{assetName, error.what(), userData});
        }
    };
    Stage::Current().Post({this, build});
}

}  // namespace keepsake

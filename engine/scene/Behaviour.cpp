/*
 * Keeps a behaviour's hooks and routines in step with its node and its own flags. Changes end in
 * Refresh, which compares the state that should hold with the one last announced and calls a hook
 * only when they differ.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Node.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Stage.h"

namespace keepsake {

Behaviour::~Behaviour() {
    StopAllRoutines();
}

void Behaviour::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_node) Refresh();
}

void Behaviour::Destroy() {
    if (std::exchange(_destroying, true)) return;
    Stage::Current()._doomedBehaviours.emplace_back(this);
    Refresh();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!_node->ActiveInHierarchy() || _destroying) return {};
    // Ended routines are dropped here, so the list does not grow with each start.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });

    // Listed before its first step, which may already hide the node or stop all routines.
    RoutineScheduler& scheduler = *Stage::Current()._routines;
    const std::shared_ptr<RoutineRun> run = scheduler.Add(std::move(routine));
    _routines.emplace_back(run);
    RoutineScheduler::Resume(*run);
    return RoutineHandle(run);
}

void Behaviour::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

void Behaviour::CreateIfActive() {
    if (_created || _destroying || !_node->ActiveInHierarchy()) return;
    // Set before the hook, so that a refresh from within it does not create twice.
    _created = true;
    Guarded([this] { OnCreate(); });
}

void Behaviour::Refresh() {
    CreateIfActive();
    const bool present = _node->ActiveInHierarchy() && !_destroying;
    // Disabling alone leaves routines running, as `present` ignores `_enabled`.
    if (!present) StopAllRoutines();

    const bool running = present && _enabled;
    if (running == _running) return;
    _running = running;
    _node->TouchTree();
    if (running) Stage::Current().Enlist(*this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Behaviour::NotifyDestroy() {
    _destroying = true;
    Refresh();
    // After Refresh, so that OnDisable comes before OnDestroy.
    if (std::exchange(_created, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace keepsake

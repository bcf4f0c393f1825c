/*
 * Drives the node tree through one frame at a time. Calls and objects are queued as they are
 * posted, enlisted or doomed, and `RunFrame` drains those queues at fixed points, so a hook can
 * add work while a loop is running. The behaviour and node queues hold `Ref`s, which are tested
 * before use because the target may have gone since it was queued. `current` makes the one live
 * stage reachable from anywhere, including from hooks that run while the stage is being destroyed.
 */
#include "engine/scene/Stage.h"

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/scene/RoutineScheduler.h"

namespace keepsake {
namespace {

Stage* current = nullptr;

}  // namespace

Stage::Stage() : _root(std::make_unique<Node>("Root")), _routines(std::make_unique<RoutineScheduler>()) {
    if (current) throw std::logic_error("There is a stage already.");
    current = this;
    _root->_isRoot = true;
    _root->SetSize(DesignSize);
    _root->RefreshActive();
}

Stage::~Stage() {
    // The hooks run first, while the scheduler, the per-run state and `Current()` are still there
    // for them. Left to the language, members would go in reverse order of declaration, with the
    // scheduler before the tree.
    _root->SetActive(false);
    _root->NotifyDestroy();
    _root.reset();
    _routines.reset();
    _posted.clear();
    for (Signal<>& phase : _phases) phase.Clear();
    EndRun();
    current = nullptr;
}

Stage& Stage::Current() {
    if (!current) throw std::logic_error("There is no stage.");
    return *current;
}

bool Stage::Exists() {
    return current != nullptr;
}

void Stage::RunFrame(double realSeconds) {
    Clock::Advance(realSeconds);
    // Calls posted from here on, even by an Input handler, land in the other list and wait a
    // frame. A call that posts itself again therefore cannot keep `RunPosted` going.
    std::swap(_posted, _due);
    On(Phase::Input).EmitGuarded();
    On(Phase::Messages).EmitGuarded();
    RunPosted();
    On(Phase::Completions).EmitGuarded();
    RunStarts();
    RunUpdates(&Behaviour::_updates, &Behaviour::Update);
    _routines->RunTurn(RoutineScheduler::Turn::AfterUpdate);
    On(Phase::Tweens).EmitGuarded();
    RunStarts();  // What appeared during this frame starts before it is first drawn.
    RunUpdates(&Behaviour::_lateUpdates, &Behaviour::LateUpdate);
    On(Phase::Layout).EmitGuarded();
    On(Phase::Draw).EmitGuarded();
    _routines->RunTurn(RoutineScheduler::Turn::EndOfFrame);
    DestroyDoomed();
    On(Phase::Commit).EmitGuarded();
}

void Stage::Post(Callback<> call) {
    _posted.push_back(std::move(call));
}

void Stage::RunPosted() {
    for (const Callback<>& call : _due) Guarded(call);
    _due.clear();
}

void Stage::Enlist(Behaviour& behaviour) {
    // May queue the same behaviour twice before it starts; the `_started` exchange in `RunStarts`
    // keeps `Start` to one call.
    if (!behaviour._started) _starting.emplace_back(behaviour);
    const bool wantsFrames = behaviour._updates || behaviour._lateUpdates;
    if (wantsFrames && !std::exchange(behaviour._listed, true)) _updating.emplace_back(behaviour);
}

void Stage::RunStarts() {
    // The size is read again on each pass, so what a `Start` enlists is started in the same round.
    // A behaviour that isn't running now is dropped, and has to be enlisted again to start.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Behaviour* behaviour = _starting[i].Get();
        if (!behaviour || !behaviour->_running || std::exchange(behaviour->_started, true)) continue;
        Guarded([behaviour] { behaviour->Start(); });
    }
    _starting.clear();
}

void Stage::RunUpdates(bool Behaviour::*wanted, void (Behaviour::*hook)()) {
    // Clearing `_listed` along with the entry lets `Enlist` add the behaviour again later.
    std::erase_if(_updating, [](const Ref<Behaviour>& behaviour) {
        if (behaviour && !behaviour->_running) behaviour->_listed = false;
        return !behaviour || !behaviour->_listed;
    });
    // The count is fixed beforehand: with three listed, a fourth enlisted by an `Update` gets no
    // `Update` in this round, but can get `LateUpdate` in the same frame.
    for (size_t i = 0, count = _updating.size(); i < count; ++i) {
        Behaviour* behaviour = _updating[i].Get();
        if (behaviour && behaviour->_running && behaviour->_started && behaviour->*wanted)
            Guarded([&] { (behaviour->*hook)(); });
    }
}

void Stage::DestroyDoomed() {
    // A hook may doom more.
    while (!_doomedBehaviours.empty() || !_doomedNodes.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(_doomedBehaviours, {})) {
            if (!behaviour) continue;
            behaviour->NotifyDestroy();
            auto& list = behaviour->GetNode()._behaviours;
            const auto place = std::ranges::find(list, behaviour.Get(), &std::unique_ptr<Behaviour>::get);
            // Held here so that the behaviour is deleted only after the list is whole again and
            // its references have expired.
            const std::unique_ptr<Behaviour> removed = std::move(*place);
            list.erase(place);
            removed->ExpireRefs();
        }
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (!node || !node->Parent()) continue;
            node->NotifyDestroy();
            node->Detach();
        }
    }
}

template <class Function>
void Stage::TellEveryone(Function tell) {
    for (Behaviour* behaviour : _root->FindAllInChildren<Behaviour>())
        if (behaviour->_created && !behaviour->_destroying) Guarded([&] { tell(*behaviour); });
}

void Stage::SetPaused(bool paused) {
    // The flag changes before anyone is told, so hooks already see the new `IsPaused`.
    if (paused == std::exchange(_paused, paused)) return;
    TellEveryone([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
    Paused.EmitGuarded(paused);
}

void Stage::Quit() {
    if (std::exchange(_quit, true)) return;
    TellEveryone([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    Quitting.EmitGuarded();
}

}  // namespace keepsake

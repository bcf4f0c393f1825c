#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace keepsake {

class RoutineScheduler;

/// The points of a frame at which the engine's other parts do their work.
enum class Phase { Input, Messages, Completions, Tweens, Layout, Draw, Commit };

/// One run of the game: the tree of nodes and the frame that moves it. There is one stage at a time, it needs no
/// window, and all `PerRun` state goes with it.
///
/// A frame is: Input, Messages, Completions (with posted calls); `Start`; `Update`; routines; Tweens; `LateUpdate`;
/// Layout; Draw; end-of-frame routines; destruction; Commit.
class Stage final : public Object {
public:
    static constexpr Vec2 DesignSize{720, 1280};

    Stage();
    ~Stage() override;

    /// Throws when there is none.
    static Stage& Current();
    static bool Exists();

    /// As large as the canvas: the design size, or taller.
    Node& Root() const { return *_root; }

    void RunFrame(double realSeconds);
    Signal<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }
    /// Calls it in the next frame, among the completions.
    void Post(Callback<> call);

    /// Tells every behaviour that has been created, and then `Paused`.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    Signal<bool> Paused;
    /// Emitted by the window.
    Signal<bool> FocusChanged;

    /// Asks the frame loop to end after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    /// Tells every behaviour that has been created, and then `Quitting`; once only. Destroying the stage without it is
    /// like a kill: nothing gets a last word.
    void Quit();
    Signal<> Quitting;

private:
    friend class Behaviour;
    friend class Node;

    void Enlist(Behaviour& behaviour);
    void RunPosted();
    void RunStarts();
    void RunUpdates(bool Behaviour::*wanted, void (Behaviour::*hook)());
    void DestroyDoomed();
    template <class Function>
    void TellEveryone(Function tell);

    std::unique_ptr<Node> _root;
    std::unique_ptr<RoutineScheduler> _routines;
    std::array<Signal<>, static_cast<size_t>(Phase::Commit) + 1> _phases;
    std::vector<Callback<>> _posted, _due;
    std::vector<Ref<Behaviour>> _starting, _updating, _doomedBehaviours;
    std::vector<Ref<Node>> _doomedNodes;
    bool _paused = false;
    bool _quitRequested = false;
    bool _quit = false;
};

}  // namespace keepsake

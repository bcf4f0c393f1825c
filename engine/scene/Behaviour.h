#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace keepsake {

class Binder;
class Node;

/// Something a node does or shows. Add one with `Node::Add<T>()`, or from a layout file.
///
/// The hooks come in this order: `OnCreate` once, when the node is first active; `OnEnable`; `Start` once, before the
/// first update; `Update` and `LateUpdate` every frame; `OnDisable`; and `OnDestroy`, if it was ever created. An
/// exception in a hook is logged and the frame goes on.
class Behaviour : public Object {
public:
    ~Behaviour() override;

    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        // Most behaviours have nothing to do each frame, and are kept off the stage's lists.
        Behaviour& base = *made;
        base._updates = !requires {
            { &T::Update } -> std::same_as<void (Behaviour::*)()>;
        };
        base._lateUpdates = !requires {
            { &T::LateUpdate } -> std::same_as<void (Behaviour::*)()>;
        };
        return made;
    }

    /// Not yet usable in a constructor.
    Node& GetNode() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Disables the behaviour now and takes it off its node at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return _destroying; }

    /// Runs the routine up to its first wait. It is stopped when the node is hidden or the behaviour destroyed, and is
    /// not started on a hidden node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Declares what a layout file may give this behaviour. An override calls its base first.
    virtual void Bind(Binder& /*layout*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The application went to the background, or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// The node's size or pivot changed. Heard on hidden nodes too, so it should only take note.
    virtual void OnRectChanged() {}
    /// A child was added, removed, reordered, shown or hidden. Heard on hidden nodes too.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Stage;

    void CreateIfActive();
    void Refresh();
    void NotifyDestroy();

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroying = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _listed = false;
};

}  // namespace keepsake

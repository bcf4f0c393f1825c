#pragma once

#include <typeinfo>
#include <vector>

#include "runtime/core/Component.h"

namespace keepsake {

enum class ShutdownType { None, Restart, Quit };

/// The registry of this run's components. `T` may be a component's class, one of its bases, or an interface. Of
/// several that fit, the first lookup settles on the one made last.
class Components {
public:
    /// Null when the scene has none.
    template <class T>
    static T* Find() {
        static Ref<Component> found;
        if (!found) {
            for (const Ref<Component>& component : All())
                if (dynamic_cast<T*>(component.Get())) found = component;
        }
        return dynamic_cast<T*>(found.Get());
    }
    /// Throws when the scene has none.
    template <class T>
    static T& Get() {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    /// Winds up every component, once. `Restart` then builds the start scene anew, and `Quit` ends the frame loop.
    static void Shutdown(ShutdownType type = ShutdownType::None);

private:
    friend class Component;

    static void Register(Component& component);
    static const std::vector<Ref<Component>>& All();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

}  // namespace keepsake

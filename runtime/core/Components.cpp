/*
 * Keeps two lists of the run's components: one for lookups, and one of those still to be wound up.
 * Registration fills both in construction order, and shutdown empties only the second, so
 * components can still find one another while they wind up.
 */
#include "runtime/core/Components.h"

#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"
#include "engine/scene/StartScene.h"

namespace keepsake {
namespace {

struct Registry {
    std::vector<Ref<Component>> all;
    std::vector<Ref<Component>> notShutDown;
};

PerRun<Registry> registry;

// Loading is posted rather than called, so the old scene's nodes are told to go before the new
// ones are built.
void Restart() {
    Stage::Current().Root().DestroyChildren();
    Stage::Current().Post(&StartScene::Load);
}

}  // namespace

void Components::Shutdown(ShutdownType type) {
    if (Registry* current = registry.IfMade()) {
        // Taking the list out first means that a second call, even one from inside an OnShutdown,
        // winds nothing up twice.
        const auto components = std::exchange(current->notShutDown, {});
        for (auto component = components.rbegin(); component != components.rend(); ++component)
            if (*component) Guarded([&] { (*component)->OnShutdown(); });
    }
    // Not before the next frame, so that the settings are written at the end of this one.
    if (type == ShutdownType::Restart) Stage::Current().Post(&Restart);
    if (type == ShutdownType::Quit) Stage::Current().RequestQuit();
}

void Components::Register(Component& component) {
    registry->all.emplace_back(component);
    registry->notShutDown.emplace_back(component);
}

const std::vector<Ref<Component>>& Components::All() {
    static const std::vector<Ref<Component>> none;
    // Asking for the list before any component exists gives an empty one and does not create the
    // registry.
    return registry.IfMade() ? registry->all : none;
}

void Components::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(Format("The scene has no component of type {0}.", type.name()));
}

}  // namespace keepsake

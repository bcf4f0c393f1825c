#pragma once

#include "runtime/core/BaseComponent.h"
#include "runtime/core/Components.h"
#include "runtime/core/DataNodeComponent.h"
#include "runtime/core/DebuggerComponent.h"
#include "runtime/entities/EntityComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/localization/LocalizationComponent.h"
#include "runtime/scenes/SceneComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/sound/SoundComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "runtime/ui/UIComponent.h"
#include "tests/runtime/EventRecorder.h"
#include "tests/runtime/MemoryAssets.h"
#include "tests/support/TestStage.h"

namespace keepsake {

/// A `TestStage` with the runtime's components on it, the game's groups of forms and sounds, and assets from memory.
/// Those that a test adds itself come after these, and `Components` finds the latest: add a `ResourceComponent` before
/// the first load to read real assets. Use it as a local, or as a base beside `testing::Test`.
class TestRuntime : public TestStage {
public:
    explicit TestRuntime(const Path& home = {}) : TestStage(home) {
        int depth = 0;
        for (const char* name : {"Default", "TabBar", "Dialog", "Guide", "Overlay", "Toast", "Third"})
            ui.AddUIGroup(name, depth++);
        ui.SetModalGroups({"Dialog"});
        sound.AddSoundGroup("Music", 1);
        for (const char* name : {"Sound", "Voice", "UISound"}) sound.AddSoundGroup(name, 16);
    }

    /// A behaviour on a node of its own.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Root().AddChild().Add<T>(std::forward<Args>(args)...);
    }

    BaseComponent& base = Add<BaseComponent>();
    MemoryAssets& assets = Add<MemoryAssets>();
    EventComponent& events = Add<EventComponent>();
    SettingComponent& settings = Add<SettingComponent>();
    DataNodeComponent& dataNodes = Add<DataNodeComponent>();
    DataTableComponent& tables = Add<DataTableComponent>();
    DebuggerComponent& debugger = Add<DebuggerComponent>();
    EntityComponent& entities = Add<EntityComponent>();
    LocalizationComponent& localization = Add<LocalizationComponent>();
    SceneComponent& scenes = Add<SceneComponent>();
    SoundComponent& sound = Add<SoundComponent>();
    UIComponent& ui = Add<UIComponent>();
};

}  // namespace keepsake

#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "runtime/localization/Language.h"

namespace keepsake {

enum class ShutdownType;

class BaseComponent;
class ConfigComponent;
class CorvaneConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FsmComponent;
class HotfixRuntimeComponentBase;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class PlatformComponentBase;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class SpriteAtlas;
class UIComponent;
class WebRequestComponent;

/// The framework's entry: a slot for each of its components, and the end of the run. The game's entry derives from it
/// and fills the slots. Include the header of the component you call; a slot is false before it is filled and once its
/// component is gone.
class CorvaneGameEntryBase : public Behaviour {
public:
    static inline Ref<BaseComponent> Base;
    static inline Ref<DataNodeComponent> DataNode;
    static inline Ref<DataTableComponent> DataTable;
    static inline Ref<DebuggerComponent> Debugger;
    static inline Ref<DownloadComponent> Download;
    static inline Ref<EntityComponent> Entity;
    static inline Ref<EventComponent> Event;
    static inline Ref<FsmComponent> Fsm;
    static inline Ref<LocalizationComponent> Localization;
    static inline Ref<NetworkComponent> Network;
    static inline Ref<ObjectPoolComponent> ObjectPool;
    static inline Ref<ProcedureComponent> Procedure;
    static inline Ref<ResourceComponent> Resource;
    static inline Ref<SceneComponent> Scene;
    static inline Ref<SettingComponent> Setting;
    static inline Ref<SoundComponent> Sound;
    static inline Ref<UIComponent> UI;
    static inline Ref<WebRequestComponent> WebRequest;
    static inline Ref<ConfigComponent> Config;

    static inline Ref<PlatformComponentBase> Platform;
    static inline Ref<CorvaneConfigComponent> CorvaneConfig;
    /// The engine has one fixed view and scales the canvas itself, so these three are plain nodes.
    static inline Ref<Node> UICamera, MainCamera, CanvasScaler;
    /// For a script runtime; the game has none.
    static inline Ref<HotfixRuntimeComponentBase> HotfixRuntime;

    /// Whether the entry has been destroyed. No timer can be registered after that.
    static bool IsDestroy();

    /// Empties the slots from `Base` to `Platform`.
    static void Init();
    static void Shutdown(ShutdownType type);
    /// Switches the language and reloads the texts. If they cannot be read, the language that was in use comes back and
    /// `onRestored` hears it.
    static void SetLanguage(Language language, Callback<Language> onRestored = {});

protected:
    void OnCreate() override;
    /// While enabled, an atlas that a sprite asks for is loaded by its tag from the modules.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RequestAtlas(std::string_view tag, Callback<std::shared_ptr<const SpriteAtlas>> handBack);
};

}  // namespace keepsake

/*
 * Runs the life cycle around the static component slots. Creation clears the destroyed flag,
 * enabling lets sprites request atlases through UIUtils, and destruction sets the flag before the
 * components are shut down and the timers cancelled. The slots are shared by all code that names
 * the class, and a language change goes through CorvaneConfig, which must be filled by then.
 */
#include "framework/platform/CorvaneGameEntryBase.h"

#include "engine/core/PerRun.h"
#include "engine/render/SpriteLibrary.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/foundation/CorvaneTimer.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/ui/UIUtils.h"
#include "runtime/core/Components.h"

namespace keepsake {

namespace {

constexpr char DefaultDictionary[] = "Default";

PerRun<bool> destroyed;

}  // namespace

bool CorvaneGameEntryBase::IsDestroy() {
    // The flag is read only if it was made in this run; before that the answer is false.
    return destroyed.IfMade() && *destroyed;
}

void CorvaneGameEntryBase::Init() {
    // Expands to one null assignment per slot passed. CorvaneConfig, the three nodes and
    // HotfixRuntime are not passed and keep what they hold.
    const auto empty = [](auto&... slots) { ((slots = nullptr), ...); };
    empty(Base, DataNode, DataTable, Debugger, Download, Entity, Event, Fsm, Localization, Network, ObjectPool,
          Procedure, Resource, Scene, Setting, Sound, UI, WebRequest, Config, Platform);
}

void CorvaneGameEntryBase::Shutdown(ShutdownType type) {
    // With None the UI cache stays, but the components are shut down for every type.
    if (type != ShutdownType::None) UIUtils::CleanCache();
    Components::Shutdown(type);
}

void CorvaneGameEntryBase::SetLanguage(Language language, Callback<Language> onRestored) {
    CorvaneConfig->LoadDictionary(DefaultDictionary, language, std::move(onRestored));
}

void CorvaneGameEntryBase::OnCreate() {
    *destroyed = false;  // A restart makes a second entry in one run.
}

void CorvaneGameEntryBase::OnEnable() {
    SpriteLibrary::AtlasRequested().Add(this, &CorvaneGameEntryBase::RequestAtlas);
}

void CorvaneGameEntryBase::OnDisable() {
    SpriteLibrary::AtlasRequested().Remove(this, &CorvaneGameEntryBase::RequestAtlas);
}

void CorvaneGameEntryBase::RequestAtlas(std::string_view tag, Callback<std::shared_ptr<const SpriteAtlas>> handBack) {
    UIUtils::ReplaceAtlas2(std::string(tag), std::move(handBack));
}

void CorvaneGameEntryBase::OnDestroy() {
    *destroyed = true;
    // The flag is already set here, so code that runs during the shutdown sees IsDestroy() return
    // true.
    Components::Shutdown();
    CorvaneDebug::LogW0("GameEntry OnDestroy");
    CorvaneTimer::CancelAllRegisteredCorvaneTimers();
}

}  // namespace keepsake

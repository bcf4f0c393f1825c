#include "game/shell/CorvaneBuiltinDataComponent.h"

#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

namespace {

std::string ReadBuiltin(const std::string& name) {
    return ReadFile(Folders::Current().Builtin() / name).value_or("");
}

template <class Record>
std::optional<Record> ParseOrWarn(const std::string& text) {
    try {
        if (std::optional<Record> record = FromJson<Record>(text)) return record;
    } catch (const JsonError& error) {
        Log::Warning(error.what());
    }
    Log::Warning("Parse build info failure.");
    return std::nullopt;
}

}  // namespace

KEEPSAKE_SCRIPT(CorvaneBuiltinDataComponent);

void CorvaneBuiltinDataComponent::Bind(Binder& layout) {
    layout.Value("buildInfo", _buildInfoFile);
    layout.Value("versionInfo", _versionInfoFile);
}

void CorvaneBuiltinDataComponent::InitBuildInfo() {
    const std::string buildInfo = ReadBuiltin(_buildInfoFile);
    if (buildInfo.empty()) return Log::Info("Build info can not be found or empty.");
    _buildInfo = ParseOrWarn<BuildInfo>(buildInfo);
    if (_buildInfo) _versionInfo = ParseOrWarn<CorvaneVersionInfo>(ReadBuiltin(_versionInfoFile));
}

}  // namespace keepsake

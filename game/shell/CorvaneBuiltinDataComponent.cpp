/*
 * Loads two JSON records from the built-in folder, keeps them as optionals, and builds the address
 * prefix for a version's resources. The file names come from the layout, so Bind has to run before
 * InitBuildInfo. UpdatePrefixOf uses neither record, but it reads the game's version through
 * GameEntry::CorvaneConfig, so that slot must be filled first.
 */
#include "game/shell/CorvaneBuiltinDataComponent.h"

#include "engine/core/Folders.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

namespace {

constexpr char PlatformFolder[] = "Android";

std::string ReadBuiltin(const std::string& name) {
    // A file that cannot be read and an empty file look the same to the callers, as both give "".
    return ReadFile(Folders::Current().Builtin() / name).value_or("");
}

template <class Record>
std::optional<Record> ParseOrWarn(const std::string& text) {
    // Failure reaches the caller as nullopt either way: a JsonError logs its own message first,
    // while an empty result goes straight to the shared warning.
    try {
        if (std::optional<Record> record = FromJson<Record>(text)) return record;
    } catch (const JsonError& error) {
        Log::Warning(error.what());
    }
    Log::Warning("Parse build info failure.");
    return std::nullopt;
}

/// Such as "1_2_3_7"; empty unless the game's version is three numbers.
std::string ResourceVersionName(const CorvaneVersionInfo& version) {
    const std::vector<std::string> numbers = Split(GameEntry::CorvaneConfig->VersionName, '.');
    if (numbers.size() != 3) return {};
    return Format("{0}_{1}_{2}_{3}", numbers[0], numbers[1], numbers[2], version.InternalResourceVersion);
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
    // The version file is read only once the build info has parsed; otherwise _versionInfo keeps
    // the value it had.
    if (_buildInfo) _versionInfo = ParseOrWarn<CorvaneVersionInfo>(ReadBuiltin(_versionInfoFile));
}

std::string CorvaneBuiltinDataComponent::UpdatePrefixOf(const CorvaneVersionInfo& version) {
    return CorvaneAssetUtility::GetCombinePath({version.GameUpdateUrl, ResourceVersionName(version), PlatformFolder});
}

}  // namespace keepsake

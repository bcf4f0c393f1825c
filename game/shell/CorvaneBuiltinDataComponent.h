#pragma once

#include <optional>
#include <string>

#include "framework/platform/build/BuildInfo.h"
#include "framework/platform/build/CorvaneVersionInfo.h"
#include "runtime/core/Component.h"

namespace keepsake {

/// The copies of the build info and the version file that ship with the game, for when the web host cannot be asked.
///
/// In a layout: `buildInfo` and `versionInfo`, the names of two built-in files.
class CorvaneBuiltinDataComponent : public Component {
public:
    void Bind(Binder& layout) override;

    /// Reads both. One that is missing or damaged is logged, and stays none.
    void InitBuildInfo();
    const std::optional<BuildInfo>& GetBuildInfo() const { return _buildInfo; }
    const std::optional<CorvaneVersionInfo>& GetVersionInfo() const { return _versionInfo; }
    /// The address on the web host below which that version's resources lie.
    static std::string UpdatePrefixOf(const CorvaneVersionInfo& version);

private:
    std::string _buildInfoFile, _versionInfoFile;
    std::optional<BuildInfo> _buildInfo;
    std::optional<CorvaneVersionInfo> _versionInfo;
};

}  // namespace keepsake

#pragma once

#include <string>

#include "bake/core/BakePlan.h"
#include "engine/core/Json.h"
#include "runtime/resources/Fingerprint.h"

namespace keepsake::bake {

/// The numbers of this release, from release.json, and the two records by which the game learns of it.
/// Paths are those on the web host.
struct Release {
    /// Throws a BakeError for a malformed file.
    static Release Read(const BakePlan& plan);

    std::string BuildInfoPath() const;
    std::string VersionFilePath() const;
    /// Holds the version list and the packs.
    std::string ResourceFolder() const;

    std::string BuildInfo() const;
    /// Takes the fingerprints of the version list and of its compressed form.
    std::string VersionFile(Fingerprint list, Fingerprint compressedList) const;

    void Fields(JsonFields& json) {
        json("version", version)("build", build)("resourceVersion", resourceVersion)("storeUrl", storeUrl);
    }

    std::string version;  ///< Three numbers with dots between, as in the start scene.
    int build = 0;
    int resourceVersion = 0;  ///< Installed games fetch a new version list only when this differs from theirs.
    std::string storeUrl;
};

}  // namespace keepsake::bake

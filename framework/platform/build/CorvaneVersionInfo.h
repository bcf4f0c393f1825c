#pragma once

#include <string>

#include "engine/core/Json.h"

namespace keepsake {

/// The version file on the web host: the latest versions, and what is needed to fetch the list of resources.
struct CorvaneVersionInfo {
    bool ForceGameUpdate = false;
    std::string LatestGameVersion;
    std::string InternalGameVersion;
    int InternalResourceVersion = 0;
    /// The resources lie below it, in folders for their version and the platform.
    std::string GameUpdateUrl, GameUpdateTestUrl;
    int VersionListLength = 0, VersionListHashCode = 0;
    int VersionListZipLength = 0, VersionListZipHashCode = 0;

    void Fields(JsonFields& json) {
        json("ForceGameUpdate", ForceGameUpdate);
        json("LatestGameVersion", LatestGameVersion);
        json("InternalGameVersion", InternalGameVersion);
        json("InternalResourceVersion", InternalResourceVersion);
        json("GameUpdateUrl", GameUpdateUrl);
        json("GameUpdateTestUrl", GameUpdateTestUrl);
        json("VersionListLength", VersionListLength);
        json("VersionListHashCode", VersionListHashCode);
        json("VersionListZipLength", VersionListZipLength);
        json("VersionListZipHashCode", VersionListZipHashCode);
    }
};

}  // namespace keepsake

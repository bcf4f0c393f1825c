#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "runtime/resources/Fingerprint.h"

namespace keepsake {

/// One resource group, as the version list describes it.
struct ResourceGroup {
    /// Letters, digits, '_' and '-' only: it names the group's file.
    std::string name;
    Fingerprint pack;
    /// Full asset paths.
    std::vector<std::string> assets;

    /// "<name>.pack", on the host and in the package.
    std::string FileName() const { return name + ".pack"; }

    void Fields(JsonFields& json) { json("name", name)("length", pack.length)("hash", pack.hash)("assets", assets); }
};

/// Every resource group of one version of the resources, whether the device has it or not.
///
///     <package>/resources/VersionList.json   The list that the game shipped with: `ToJson(list)`.
///     <package>/resources/<Group>.pack       The groups that ship with it.
///     <prefix>/VersionList.json.gz           The same text through `Gzip`. The prefix is the update address.
///     <prefix>/<Group>.pack                  Every group.
///
/// The version file gives the `Fingerprint` of the text and of its compressed form.
struct VersionList {
    static constexpr const char* PackageFolder = "resources";
    static constexpr const char* FileName = "VersionList.json";
    static constexpr const char* CompressedFileName = "VersionList.json.gz";

    /// The internal resource version.
    int version = 0;
    std::vector<ResourceGroup> groups;

    /// Throws `ResourceError` for a malformed list, and for one with a name that could lead out of a folder.
    static VersionList Parse(std::string_view text);

    /// Null when there is none.
    const ResourceGroup* Find(std::string_view groupName) const;

    void Fields(JsonFields& json) { json("version", version)("groups", groups); }
};

}  // namespace keepsake

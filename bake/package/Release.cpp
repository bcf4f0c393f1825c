/*
 * Reads the release's numbers from release.json, refuses a malformed version, and derives from
 * them the paths and the two JSON records for the web host. Read comes first, since the other
 * methods use the numbers unchecked. The build info carries the address of the version file, and
 * the version file carries the length and hash of the version list, so the list and its compressed
 * form must be final before VersionFile is called.
 */
#include "bake/package/Release.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/net/Network.h"

namespace keepsake::bake {

namespace {

constexpr const char* SourceFile = "release.json";
constexpr const char* UpdateFolder = "Corvane/resources";
constexpr int Indent = 2;

// Only digits may stand between the dots, because the text becomes part of folder names: "1.0" and
// "1.0.0b" both fail. Empty numbers need their own test, as the search for a non-digit finds
// nothing in them either.
bool IsVersion(const std::string& text) {
    const std::vector<std::string> numbers = Split(text, '.');
    return numbers.size() == 3 && std::ranges::all_of(numbers, [](const std::string& number) {
               return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
           });
}

std::string UrlOf(const std::string& path) {
    return fmt::format("{}/{}", Network::HostAlias, path);
}

std::string VersionName(const Release& release) {
    return ReplaceAll(release.version, ".", "_");
}

// Version 1.2.0 with resource version 7 gives "1_2_0_7", so raising either number moves the
// resources to a new folder.
std::string ResourceVersionName(const Release& release) {
    return fmt::format("{}_{}", VersionName(release), release.resourceVersion);
}

}  // namespace

Release Release::Read(const BakePlan& plan) {
    try {
        // If no release comes out of the JSON, the default one has an empty version, which the
        // next check turns into a BakeError.
        Release release = FromJson<Release>(plan.Read(SourceFile)).value_or(Release{});
        if (!IsVersion(release.version)) throw BakeError(SourceFile, 0, "the version must be three numbers, as 1.0.0");
        if (release.resourceVersion < 1) throw BakeError(SourceFile, 0, "the resource version must be at least 1");
        return release;
    } catch (const JsonError& error) {
        throw BakeError(SourceFile, 0, error.what());
    }
}

std::string Release::BuildInfoPath() const {
    return fmt::format("Corvane/version_{}/versionInfo.txt", VersionName(*this));
}

std::string Release::VersionFilePath() const {
    return fmt::format("Corvane/version_{}/version.txt", VersionName(*this));
}

std::string Release::ResourceFolder() const {
    return fmt::format("{}/{}/Android", UpdateFolder, ResourceVersionName(*this));
}

std::string Release::BuildInfo() const {
    Json info = {{"mGameVersion", version}, {"mInternalGameVersion", build},
                 {"mNewVersion", version},  {"mResourceVersionName", ResourceVersionName(*this)},
                 {"mStronger", 0},          {"mShenhe", 0}};
    // The empty name yields the key without a platform, "mCheckVersionUrl". The store addresses
    // below have "Standalone" in its place.
    for (const char* platform : {"", "Ios", "Android", "MacOS", "Windows"})
        info[fmt::format("mCheckVersion{}Url", platform)] = UrlOf(VersionFilePath());
    for (const char* platform : {"Standalone", "Ios", "Android", "MacOS", "Windows"})
        info[fmt::format("m{}AppUrl", platform)] = storeUrl;
    info["mEND_OF_JSON"] = "";
    return info.dump(Indent);
}

std::string Release::VersionFile(Fingerprint list, Fingerprint compressedList) const {
    // The build is written as text here, but as a number in BuildInfo.
    const Json info = {{"ForceGameUpdate", false},
                       {"LatestGameVersion", version},
                       {"InternalGameVersion", std::to_string(build)},
                       {"InternalResourceVersion", resourceVersion},
                       {"GameUpdateUrl", UrlOf(UpdateFolder)},
                       {"GameUpdateTestUrl", UrlOf(UpdateFolder)},
                       {"VersionListLength", list.length},
                       {"VersionListHashCode", list.hash},
                       {"VersionListZipLength", compressedList.length},
                       {"VersionListZipHashCode", compressedList.hash}};
    return info.dump(Indent);
}

}  // namespace keepsake::bake

/*
 * Maps a build description to JSON fields through a single list of members. BuildInfo itself goes
 * by both spellings of each key, while a reply is read through a wrapper that asks for the "m"
 * spelling only.
 */
#include "framework/platform/build/BuildInfo.h"

#include "engine/core/Json.h"

namespace keepsake {

namespace {

// Both forms share this list, so a field added here reaches both. "GameVersion" visits the key
// "mGameVersion" and then, if property names are wanted, "GameVersion" with the same variable.
void Members(JsonFields& json, BuildInfo& info, bool withPropertyNames) {
    const auto member = [&](const std::string& name, auto& value) {
        json("m" + name, value);
        if (withPropertyNames) json(name, value);
    };
    member("GameVersion", info.GameVersion);
    member("InternalGameVersion", info.InternalGameVersion);
    member("NewVersion", info.NewVersion);
    member("ResourceVersionName", info.ResourceVersionName);
    member("CheckVersionUrl", info.CheckVersionUrl);
    member("CheckVersionIosUrl", info.CheckVersionIosUrl);
    member("CheckVersionAndroidUrl", info.CheckVersionAndroidUrl);
    member("CheckVersionWindowsUrl", info.CheckVersionWindowsUrl);
    member("CheckVersionMacOSUrl", info.CheckVersionMacOSUrl);
    member("StandaloneAppUrl", info.StandaloneAppUrl);
    member("IosAppUrl", info.IosAppUrl);
    member("AndroidAppUrl", info.AndroidAppUrl);
    member("WindowsAppUrl", info.WindowsAppUrl);
    member("MacOSAppUrl", info.MacOSAppUrl);
    member("Stronger", info.Stronger);
    member("Shenhe", info.Shenhe);
}

// A type of its own, because the field list belongs to the type being read and that of BuildInfo
// takes both spellings.
struct ReplyForm {
    BuildInfo info;

    void Fields(JsonFields& json) { Members(json, info, false); }
};

}  // namespace

void BuildInfo::Fields(JsonFields& json) {
    Members(json, *this, true);
}

std::optional<BuildInfo> BuildInfo::FromReply(std::string_view json) {
    if (auto read = FromJson<ReplyForm>(json)) return std::move(read->info);
    return std::nullopt;
}

}  // namespace keepsake

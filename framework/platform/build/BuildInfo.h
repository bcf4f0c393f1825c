#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keepsake {

class JsonFields;

/// Describes a build of the game: where its version file lies, where the app can be had, and two switches. In JSON a
/// member goes by "mGameVersion" or by "GameVersion", except in a command's reply.
struct BuildInfo {
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string NewVersion;
    std::string ResourceVersionName;
    std::string CheckVersionUrl, CheckVersionIosUrl, CheckVersionAndroidUrl, CheckVersionWindowsUrl,
        CheckVersionMacOSUrl;
    std::string StandaloneAppUrl, IosAppUrl, AndroidAppUrl, WindowsAppUrl, MacOSAppUrl;
    /// 1: this build may no longer be played.
    int Stronger = 0;
    /// 1: the build is under store review, and goes by the resources on the device.
    int Shenhe = 0;

    void Fields(JsonFields& json);
    /// A command's reply goes by the "m" names only. Throws `JsonError` as `FromJson` does.
    static std::optional<BuildInfo> FromReply(std::string_view json);
};

}  // namespace keepsake

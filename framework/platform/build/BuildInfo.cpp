#include "framework/platform/build/BuildInfo.h"

#include "engine/core/Json.h"

namespace keepsake {

void BuildInfo::Fields(JsonFields& json) {
    const auto member = [&json](const std::string& name, auto& value) { json("m" + name, value)(name, value); };
    member("GameVersion", GameVersion);
    member("InternalGameVersion", InternalGameVersion);
    member("NewVersion", NewVersion);
    member("ResourceVersionName", ResourceVersionName);
    member("CheckVersionUrl", CheckVersionUrl);
    member("CheckVersionIosUrl", CheckVersionIosUrl);
    member("CheckVersionAndroidUrl", CheckVersionAndroidUrl);
    member("CheckVersionWindowsUrl", CheckVersionWindowsUrl);
    member("CheckVersionMacOSUrl", CheckVersionMacOSUrl);
    member("StandaloneAppUrl", StandaloneAppUrl);
    member("IosAppUrl", IosAppUrl);
    member("AndroidAppUrl", AndroidAppUrl);
    member("WindowsAppUrl", WindowsAppUrl);
    member("MacOSAppUrl", MacOSAppUrl);
    member("Stronger", Stronger);
    member("Shenhe", Shenhe);
}

}  // namespace keepsake

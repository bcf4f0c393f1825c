#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"

namespace keepsake {

KEEPSAKE_ENUM(Reachability, NotReachable, CarrierNetwork, LocalNetwork);

/// What the game can ask of the machine it runs on. A setter stands in for the machine for the rest of the run. With no
/// window nothing leaves the process: the clipboard is private, and links are only announced.
class Device {
public:
    /// The English name of the locale's language, such as "German" or "ChineseSimplified"; else "Unknown".
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string language);
    /// The locale's country, such as "DE"; empty when it names none.
    static std::string Region();
    /// A local network by default: the desktop's host is on the machine itself.
    static Reachability GetReachability();
    static void SetReachability(Reachability reachability);

    static std::string Model();
    static int MemoryMegabytes();
    /// Made at random once and kept in the home folder.
    static std::string UniqueIdentifier();

    /// Frames a second; 60 by default, and for any rate that is not positive.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    static std::string Clipboard();
    static void SetClipboard(std::string text);

    /// Hands an http, https, market or mailto address to the desktop. Anything else is logged and refused.
    static bool OpenUrl(std::string_view url);
    static Signal<std::string_view>& UrlOpened();
};

}  // namespace keepsake

/*
 * Answers from the locale variables of the environment, from SDL and the system, and from one
 * `DeviceState` that the setters write. A language that was set wins over the locale, while the
 * region comes from the locale alone. The clipboard and links ask `Screen::HasWindow` on each
 * call, and reach the desktop only when there is a window.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/device/Screen.h"

namespace keepsake {

namespace {

constexpr int DefaultFrameRate = 60;
// Four random numbers of 32 bits, at eight hexadecimal digits each.
constexpr size_t IdentifierDigits = 32;
constexpr const char* IdentifierFile = "device-id";

/// By the start of a locale's name; the first that matches counts.
constexpr std::pair<std::string_view, std::string_view> Languages[] = {
    {"ar_", "Arabic"},
    {"cs_", "Czech"},
    {"da_", "Danish"},
    {"de_", "German"},
    {"el_", "Greek"},
    {"en_", "English"},
    {"es_", "Spanish"},
    {"fi_", "Finnish"},
    {"fr_", "French"},
    {"he_", "Hebrew"},
    {"hu_", "Hungarian"},
    {"id_", "Indonesian"},
    {"it_", "Italian"},
    {"ja_", "Japanese"},
    {"ko_", "Korean"},
    {"nb_", "Norwegian"},
    {"nl_", "Dutch"},
    {"pl_", "Polish"},
    {"pt_", "Portuguese"},
    {"ro_", "Romanian"},
    {"ru_", "Russian"},
    {"sv_", "Swedish"},
    {"th_", "Thai"},
    {"tr_", "Turkish"},
    {"uk_", "Ukrainian"},
    {"vi_", "Vietnamese"},
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_", "ChineseSimplified"},
};

// An empty language means that none was set, and an empty identifier that it has not been read or
// made yet.
struct DeviceState {
    std::string language, identifier, clipboard;
    Reachability reachability = Reachability::LocalNetwork;
    int frameRate = DefaultFrameRate;
    Signal<std::string_view> urlOpened;
};

PerRun<DeviceState> device;

// A variable that is set but empty is passed over. The view points into the environment, so it
// must be used before that changes.
std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "C";
}

// "zh_TW" has to be tried before "zh_", which matches it too. The prefixes include the underscore,
// so a bare "de" is "Unknown".
std::string LanguageOf(std::string_view locale) {
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "English";
    for (const auto& [prefix, language] : Languages)
        if (locale.starts_with(prefix)) return std::string(language);
    return "Unknown";
}

// Zeroed first, so that the texts are empty if `uname` fails.
utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

// Not from the game's random source: its seed may be the same on every device.
std::string NewIdentifier() {
    std::random_device random;
    std::string identifier;
    while (identifier.size() < IdentifierDigits) identifier += fmt::format("{:08x}", random());
    return identifier;
}

// The scheme may be in any letter case. A null character is refused, as SDL takes a C string and
// would see only the part before it.
bool IsOpenable(std::string_view url) {
    const std::string lower = ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://") ||
            lower.starts_with("mailto:")) &&
           !Contains(url, std::string_view("\0", 1));
}

}  // namespace

std::string Device::SystemLanguage() {
    // Setting an empty language goes back to the locale.
    return device->language.empty() ? LanguageOf(LocaleName()) : device->language;
}

void Device::SetSystemLanguage(std::string language) {
    device->language = std::move(language);
}

std::string Device::Region() {
    // As in "de_DE.UTF-8@euro".
    const std::string_view locale = LocaleName().substr(0, LocaleName().find_first_of(".@"));
    const size_t separator = locale.find('_');
    // "en_US.UTF-8" gives "US", and "C" gives nothing.
    return separator == std::string_view::npos ? std::string() : std::string(locale.substr(separator + 1));
}

Reachability Device::GetReachability() {
    return device->reachability;
}

void Device::SetReachability(Reachability reachability) {
    device->reachability = reachability;
}

std::string Device::Model() {
    return std::string("Desktop ") + System().machine;
}

int Device::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string Device::UniqueIdentifier() {
    std::string& identifier = device->identifier;
    if (!identifier.empty()) return identifier;
    const Path file = Folders::Current().home / IdentifierFile;
    identifier = ReadFile(file).value_or("");
    // An identifier of any other length is replaced, such as an empty one or one with a line break
    // behind it.
    if (identifier.size() != IdentifierDigits) {
        identifier = NewIdentifier();
        // The state already has the identifier, so this run keeps it whatever comes of the file.
        Guarded([&] { WriteFile(file, identifier); });
    }
    return identifier;
}

int Device::TargetFrameRate() {
    return device->frameRate;
}

void Device::SetTargetFrameRate(int rate) {
    // `Window::Run` divides a second by this, so it must stay above zero.
    device->frameRate = rate > 0 ? rate : DefaultFrameRate;
}

std::string Device::Clipboard() {
    if (!Screen::HasWindow()) return device->clipboard;
    // SDL leaves the freeing to the caller; the result is copied out before `text` goes.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(std::string text) {
    // SDL reads the text before it is moved away. The private copy is kept with a window too.
    if (Screen::HasWindow()) SDL_SetClipboardText(text.c_str());
    device->clipboard = std::move(text);
}

bool Device::OpenUrl(std::string_view url) {
    // A view need not end in a null character, which SDL needs.
    const std::string address(url);
    if (!IsOpenable(url)) {
        Log::Warning("'" + address + "' is not a web or mail address, and is not opened.");
        return false;
    }
    if (Screen::HasWindow() && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("'" + address + "' cannot be opened: " + SDL_GetError());
        return false;
    }
    // Reached without a window as well, but not when the address was refused or the desktop failed
    // to open it.
    device->urlOpened.EmitGuarded(url);
    return true;
}

Signal<std::string_view>& Device::UrlOpened() {
    return device->urlOpened;
}

}  // namespace keepsake

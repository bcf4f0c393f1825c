#include "desktop/HomeFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Strings.h"

namespace keepsake {

namespace {

/// A relative path in these variables is to be ignored, like an empty one.
std::optional<Path> FolderInVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? std::optional<Path>(value) : std::nullopt;
}

Path UserFolder() {
    if (const auto folder = FolderInVariable("HOME")) return *folder;
    throw std::runtime_error("HOME is not set; choose a folder with --home");
}

Path DefaultHome() {
    const auto data = FolderInVariable("XDG_DATA_HOME");
    return (data ? *data : UserFolder() / ".local/share") / "keepsake";
}

/// Its name depends on the user's language, and stands in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
Path PicturesFolder(const Path& fallback) {
    constexpr std::string_view Key = "XDG_PICTURES_DIR=";
    if (const auto folder = FolderInVariable("XDG_PICTURES_DIR")) return *folder;
    const auto user = FolderInVariable("HOME");
    if (!user) return fallback;
    const Path settings = FolderInVariable("XDG_CONFIG_HOME").value_or(*user / ".config") / "user-dirs.dirs";
    for (const std::string& line : Split(ReadFile(settings).value_or(""), '\n'))
        if (line.starts_with(Key))
            return ReplaceAll(ReplaceAll(Trim(line.substr(Key.size())), "\"", ""), "$HOME", user->string());
    return *user / "Pictures";
}

}  // namespace

HomeFolder::HomeFolder(const Path& chosen)
    : _path(chosen.empty() ? DefaultHome() : std::filesystem::absolute(chosen)),
      _gallery(chosen.empty() ? PicturesFolder(_path / "gallery") : _path / "gallery") {
    std::error_code seenAtOpen;
    std::filesystem::create_directories(_path, seenAtOpen);
    _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lock < 0) throw std::system_error(errno, std::generic_category(), "cannot write to " + _path.string());
    // A file system that has no locks is no reason to refuse.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw std::runtime_error("the game is already running on " + _path.string() +
                                 "; close it, or give --home another folder");
    }
}

HomeFolder::~HomeFolder() {
    close(_lock);
}

}  // namespace keepsake

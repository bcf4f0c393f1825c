#include "framework/foundation/CorvaneFileUtils.h"

#include <algorithm>

#include "engine/core/Folders.h"
#include "engine/core/Strings.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/resources/ResourceComponent.h"

namespace keepsake {

namespace {

namespace fs = std::filesystem;

/// Names may come from a server. An empty one is the area itself.
Path Within(const Path& area, std::string_view name) {
    const Path relative = Path(name).relative_path();
    if (!relative.empty() && !IsSafeRelativePath(relative.native()))
        throw std::invalid_argument(Format("'{0}' leads out of its folder.", name));
    return area / relative;
}

Path InReadWriteArea(std::string_view name) {
    return Within(CorvaneGameEntryBase::Resource->ReadWritePath(), name);
}

std::string MadeFolder(const Path& folder) {
    CorvaneFileUtils::IsNotExistsToCreateDirectory(folder);
    return (folder / "").string();
}

/// At any depth, and sorted, so that a folder comes before what is in it.
std::vector<fs::directory_entry> EntriesBelow(const Path& folder) {
    std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(folder), {});
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

Path CorvaneFileUtils::SharedStorageFolder() {
    return Folders::Current().home / "storage";
}

std::string CorvaneFileUtils::GetReadWritePath(std::string_view folder) {
    return MadeFolder(InReadWriteArea(folder));
}

std::string CorvaneFileUtils::GetCustomPath(std::string_view folder) {
    return MadeFolder(Within(SharedStorageFolder(), folder));
}

std::string CorvaneFileUtils::GetFileInReadWritePath(std::string_view fileName) {
    return InReadWriteArea(fileName).string();
}

bool CorvaneFileUtils::IsExists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

void CorvaneFileUtils::IsNotExistsToCreateDirectory(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::runtime_error("Failed to create target directory:" + error.message());
}

void CorvaneFileUtils::CreateFile(const Path& file, std::string_view contents) {
    WriteFile(file, contents);
    CorvaneDebug::Log("Create" + file.string());
}

void CorvaneFileUtils::DeleteDirectory(std::string_view folder, bool isReadWritePath) {
    const Path path = isReadWritePath ? InReadWriteArea(folder) / "" : Path(folder);
    if (!fs::is_directory(path)) return;
    fs::remove_all(path);
    CorvaneDebug::Log("Remove:" + path.string());
}

void CorvaneFileUtils::RemoveEmptyDirectory(const Path& folder) {
    if (!fs::is_directory(folder)) return;
    const auto entries = EntriesBelow(folder);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const bool stays = entry->is_directory() ? !fs::is_empty(*entry) : Contains(entry->path().native(), ".gitkeep");
        if (!stays) fs::remove(*entry);
    }
    CorvaneDebug::Log("Remove:" + folder.string());
}

std::vector<std::string> CorvaneFileUtils::GetFiles(std::string_view folder) {
    const Path path = Within(Folders::Current().package / "Assets/GameMain", folder);
    if (!fs::is_directory(path)) return {};

    std::vector<std::string> names;
    for (const auto& entry : EntriesBelow(path))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    Log::Info(ToString(names.size()));
    std::erase_if(names, [](const std::string& name) { return name.ends_with(".meta"); });
    return names;
}

}  // namespace keepsake

#include "framework/foundation/CorvaneFilesDataManager.h"

#include "engine/core/Folders.h"
#include "engine/core/Strings.h"
#include "framework/foundation/CorvaneDebug.h"

namespace keepsake {

namespace {

Path FileIn(const Path& folder, std::string_view name) {
    return folder / Path(name).relative_path();
}

}  // namespace

void CorvaneFilesDataManager::CreateFile(std::string_view name, std::string_view line) {
    CreateFile(Folders::Current().home, name, line);
}

void CorvaneFilesDataManager::CreateFile(const Path& folder, std::string_view name, std::string_view line) {
    CorvaneDebug::Log(folder.string());
    AppendToFile(FileIn(folder, name), std::string(line) + '\n');
}

std::optional<std::vector<std::string>> CorvaneFilesDataManager::LoadFile(const Path& folder,
                                                                          std::string_view name) const {
    const auto text = ReadFile(FileIn(folder, name));
    if (!text) return std::nullopt;
    auto lines = Split(ReplaceAll(*text, "\r\n", "\n"), '\n');
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void CorvaneFilesDataManager::DeleteFile(const Path& folder, std::string_view name) {
    std::filesystem::remove(FileIn(folder, name));
}

}  // namespace keepsake

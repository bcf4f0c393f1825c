/*
 * Brings a folder in line with a set of products, using a manifest of the key and size last
 * written for each path. Update runs the jobs for outdated files, marks those files as unfinished,
 * writes them from the cache and then records their real keys. The lock is taken before the
 * manifest is read and is held until the object goes.
 */
#include "bake/core/OutputFolder.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "bake/core/FileIo.h"

namespace keepsake::bake {

namespace fs = std::filesystem;

namespace {

constexpr const char* ManifestName = "manifest.txt";
// Cannot equal a product's key, which consists of hexadecimal digits, so a file marked with it is
// written again.
constexpr const char* Unfinished = "unfinished";

fs::path Created(fs::path folder) {
    fs::create_directories(folder);
    return folder;
}

}  // namespace

OutputFolder::OutputFolder(fs::path folder) : _folder(Created(std::move(folder))), _lock(_folder / "bake.lock") {
    _lock.Take();
    LoadManifest();
}

size_t OutputFolder::Update(const std::map<std::string, Product>& files, const JobCache& cache,
                            const ProgressListener& onProgress) {
    std::vector<std::string> stale;
    std::vector<Product> wanted;
    for (const auto& [path, product] : files) {
        if (IsCurrent(path, product)) continue;
        stale.push_back(path);
        wanted.push_back(product);
    }
    // Must precede any change to the manifest or the files: if a job throws, both are still as
    // they were.
    RunJobs(wanted, cache, onProgress);

    // If the bake is killed from here on, the next one must not trust the files it was replacing.
    for (const std::string& path : stale) _manifest[path] = {Unfinished, 0};
    // Saved before the first write, so that new paths are also on record and can be deleted if a
    // later bake drops them.
    SaveManifest();

    for (const std::string& path : stale) {
        const std::string bytes = cache.Read(files.at(path));
        WriteWhole(_folder / path, bytes);
        _manifest[path] = {files.at(path).Key(), bytes.size()};
    }
    RemoveAllBut(files);
    SaveManifest();
    return stale.size();
}

bool OutputFolder::IsCurrent(const std::string& path, const Product& product) const {
    const auto record = _manifest.find(path);
    std::error_code missing;
    // For a missing file, file_size returns the largest uintmax_t instead of throwing, which does
    // not match the recorded size.
    return record != _manifest.end() && record->second.key == product.Key() &&
           fs::file_size(_folder / path, missing) == record->second.size;
}

void OutputFolder::RemoveAllBut(const std::map<std::string, Product>& files) {
    std::erase_if(_manifest, [&](const auto& entry) {
        if (files.contains(entry.first)) return false;
        // Only paths in the manifest are deleted; other files in the folder are left alone.
        // Removing a file that is already gone is no error.
        fs::remove(_folder / entry.first);
        return true;
    });
}

void OutputFolder::LoadManifest() {
    // A missing manifest yields no records, so every file counts as outdated.
    std::ifstream lines(_folder / ManifestName);
    std::string path;
    Record record;
    while (lines >> record.key >> record.size >> std::quoted(path)) _manifest[path] = record;
}

void OutputFolder::SaveManifest() const {
    std::ostringstream lines;
    for (const auto& [path, record] : _manifest)
        lines << record.key << ' ' << record.size << ' ' << std::quoted(path) << '\n';
    WriteWhole(_folder / ManifestName, lines.str());
}

}  // namespace keepsake::bake

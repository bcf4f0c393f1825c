/*
 * Reads and lists content sources and collects the products that a bake is to write. Paths are
 * claimed as products are added: the first product for a path stays, and a second one becomes a
 * reported error.
 */
#include "bake/core/BakePlan.h"

#include <algorithm>

#include "bake/core/FileIo.h"

namespace keepsake::bake {

namespace fs = std::filesystem;

BakePlan::BakePlan(fs::path contentFolder) : _contentFolder(std::move(contentFolder)) {}

std::string BakePlan::Read(const std::string& file) const {
    if (!fs::is_regular_file(_contentFolder / file)) throw BakeError(file, 0, "no such file");
    return ReadWhole(_contentFolder / file);
}

std::vector<std::string> BakePlan::List(const std::string& folder, const std::string& extension) const {
    std::vector<std::string> files;
    if (!fs::is_directory(_contentFolder / folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(_contentFolder / folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension))
            files.push_back(entry.path().lexically_relative(_contentFolder).generic_string());
    }
    // Directory iteration has no guaranteed order; sorting makes bakers see files, and report
    // faults, in the same order in every bake.
    std::sort(files.begin(), files.end());
    return files;
}

void BakePlan::AddAsset(const std::string& path, Product product, const std::string& group, Delivery delivery) {
    // Paths are unique across groups, and a rejected duplicate returns before it can create or
    // change a group.
    if (!_assetPaths.insert(path).second) return Report(path, 0, "this asset is made twice");
    Group& target = _groups[group];
    target.assets.emplace(AssetRoot + path, std::move(product));
    // Delivery is only ever raised. A later HostOnly asset leaves a packaged group packaged.
    if (delivery == Delivery::Packaged) target.delivery = delivery;
}

void BakePlan::AddBuiltin(const std::string& path, Product product) {
    AddFile("package/builtin/" + path, std::move(product));
}

void BakePlan::AddFile(const std::string& path, Product product) {
    if (!_files.emplace(path, std::move(product)).second) Report(path, 0, "this file is made twice");
}

}  // namespace keepsake::bake

/*
 * Settles which version list holds, and finds an asset's bytes by it. Adopting a list rebuilds the
 * asset index as well, so the two stay in step. A lookup goes from the asset to its group, from
 * the group to the first file of the right length, and into that pack, which stays open for later
 * lookups.
 */
#include "runtime/resources/ResourceStore.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "runtime/resources/ResourceError.h"

namespace keepsake {

namespace {

VersionList ReadList(const Path& file) {
    try {
        if (const auto text = ReadFile(file)) return VersionList::Parse(*text);
    } catch (const ResourceError& error) {
        Log::Warning(Format("Passing over '{0}': {1}", file.string(), error.what()));
    }
    return {};
}

bool HasLength(const Path& file, int length) {
    const auto whole = FileSlice::Whole(file);
    return whole && whole->length == length;
}

bool Remove(const Path& file) {
    std::error_code ignored;
    return std::filesystem::remove(file, ignored);
}

}  // namespace

// `_places` is declared before `_packageList`, and must stay so: the list's path is made from it.
ResourceStore::ResourceStore(Places places)
    : _places(std::move(places)), _packageList(ReadList(_places.package / VersionList::FileName)) {
    VersionList downloaded = _places.cache ? ReadList(CachedListFile()) : VersionList();
    // A download has to be strictly newer: 7 wins over 6, but at 7 against 7 the package's list
    // holds. That list is copied, as `PackFile` and `FallBackIfIncomplete` still need it.
    Adopt(downloaded.version > _packageList.version ? std::move(downloaded) : _packageList);
}

void ResourceStore::Adopt(VersionList list) {
    _list = std::move(list);
    _hasFallenBack = false;
    // Positions in the old list mean nothing in the new one. `emplace` keeps an entry that is
    // there, so an asset named by two groups belongs to the earlier.
    _groupIndices.clear();
    for (size_t i = 0; i < _list.groups.size(); ++i)
        for (const std::string& asset : _list.groups[i].assets) _groupIndices.emplace(asset, i);
}

void ResourceStore::FallBackIfIncomplete() {
    // A missing group counts only if the package has a file of its name. One that has to be
    // downloaded anyway is no reason to go back.
    const bool isIncomplete = std::ranges::any_of(_list.groups, [this](const ResourceGroup& group) {
        return !IsPresent(group) && FileSlice::Whole(_places.package / group.FileName());
    });
    if (!isIncomplete) return;
    Adopt(_packageList);
    // Set after `Adopt`, which clears it.
    _hasFallenBack = true;
}

// The pointer leads into `_list`, and is good until the next `Adopt`.
const ResourceGroup* ResourceStore::GroupOf(std::string_view asset) const {
    const auto found = _groupIndices.find(asset);
    return found == _groupIndices.end() ? nullptr : &_list.groups.at(found->second);
}

Path ResourceStore::CachedPackFile(const ResourceGroup& group) const {
    return _places.cache.value() / Format("{0}.{1:X8}.pack", group.name, group.pack.hash);
}

std::optional<Path> ResourceStore::PackFile(const ResourceGroup& group) const {
    std::vector<Path> candidates;
    // Names in the package carry no hash, so its files are candidates only when the shipped
    // fingerprint equals the wanted one. Otherwise an old pack of the same length would pass for
    // the new.
    if (const ResourceGroup* shipped = _packageList.Find(group.name); shipped && shipped->pack == group.pack) {
        candidates.push_back(_places.package / group.FileName());
        if (_places.extra) candidates.push_back(*_places.extra / group.FileName());
    }
    if (_places.cache) candidates.push_back(CachedPackFile(group));
    for (const Path& file : candidates)
        if (HasLength(file, group.pack.length)) return file;
    return std::nullopt;
}

std::optional<FileSlice> ResourceStore::Locate(std::string_view asset) {
    const ResourceGroup* group = GroupOf(asset);
    const auto file = group ? PackFile(*group) : std::nullopt;
    if (!file) return std::nullopt;
    try {
        // The pack is opened the first time only. When its constructor throws, nothing is added to
        // the map, and a later call tries the file again.
        return _openPacks.try_emplace(*file, *file).first->second.Find(asset);
    } catch (const ResourceError&) {
        if (_places.cache && *file == CachedPackFile(*group)) Remove(*file);
        throw;
    }
}

int ResourceStore::RemoveStalePacks() {
    // After falling back, what looks stale belongs to the newer list.
    if (!_places.cache || _hasFallenBack || _list.groups.empty()) return 0;
    int removed = 0;
    // While the folder does not exist, this takes the error and the loop has nothing to visit,
    // where the other constructor would throw.
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::directory_iterator(*_places.cache, missingFolder))
        if (IsStale(entry.path()) && Remove(entry.path())) ++removed;
    return removed;
}

// An outdated pack stays until its successor is there: an update that fails takes nothing away.
bool ResourceStore::IsStale(const Path& file) const {
    if (file.extension() != ".pack") return false;
    // Two extensions come off: "Base.0000BEEF.pack" gives "Base". A group name has no dot, so none
    // of it is lost.
    const ResourceGroup* group = _list.Find(file.stem().stem().string());
    // If the group has no usable pack, `value_or` gives the file itself, which equals itself and
    // stays.
    return !group || PackFile(*group).value_or(file) != file;
}

}  // namespace keepsake

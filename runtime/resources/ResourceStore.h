#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/resources/ResourcePack.h"
#include "runtime/resources/VersionList.h"

namespace keepsake {

/// The resources on this device: which version list holds, and where each of its groups is, if anywhere.
///
/// A downloaded list holds while it is newer than the package's. A downloaded pack is named after its hash, so a file
/// of another version is never taken for it, and installing one is a single rename.
class ResourceStore {
public:
    struct Places {
        /// The package's list and packs.
        Path package;
        /// Where downloads are kept. None to go by the package alone.
        std::optional<Path> cache;
        /// More packs of the package's list, to be read in place.
        std::optional<Path> extra;
    };

    /// A list that cannot be read is logged and passed over.
    explicit ResourceStore(Places places);

    const VersionList& List() const { return _list; }
    /// Null for an asset that the list does not name.
    const ResourceGroup* GroupOf(std::string_view asset) const;
    bool IsPresent(const ResourceGroup& group) const { return PackFile(group).has_value(); }
    /// None when its group is not present. Throws `ResourceError` for a damaged pack; a downloaded one is then deleted,
    /// so that it can be fetched again.
    std::optional<FileSlice> Locate(std::string_view asset);

    // Where downloads are to be installed.
    Path CachedListFile() const { return _places.cache.value() / VersionList::FileName; }
    Path CachedPackFile(const ResourceGroup& group) const;

    void Adopt(VersionList list);
    /// For a start with no network: goes back to the package's list if the newer one lacks a group that ships with it.
    void FallBackIfIncomplete();
    /// Deletes the downloads that the list has dropped or that have been replaced, and counts them.
    int RemoveStalePacks();

private:
    std::optional<Path> PackFile(const ResourceGroup& group) const;
    bool IsStale(const Path& file) const;

    Places _places;
    VersionList _packageList, _list;
    bool _hasFallenBack = false;
    /// By asset; an index into the list's groups.
    std::map<std::string, size_t, std::less<>> _groupIndices;
    std::map<Path, ResourcePack> _openPacks;
};

}  // namespace keepsake

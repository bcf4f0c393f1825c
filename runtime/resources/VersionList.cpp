/*
 * Turns the text of a version list into checked data, so that file names can be built from its
 * group names. Parsing comes first, then the test for an empty list, then the check of each group
 * and asset; what fails there comes out as a `ResourceError`.
 */
#include "runtime/resources/VersionList.h"

#include <algorithm>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "runtime/resources/ResourceError.h"

namespace keepsake {

namespace {

// Compares with ASCII ranges, so the locale has no say. Dots and slashes fail, which keeps a name
// to a single path element.
bool IsPlainName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    return !name.empty() && std::ranges::all_of(name, isPlain);
}

void Check(const VersionList& list) {
    std::set<std::string_view> names;
    for (const ResourceGroup& group : list.groups) {
        // `insert` gives false for a name seen before, so a repeated group is refused.
        if (!IsPlainName(group.name) || !names.insert(group.name).second || group.pack.length <= 0)
            throw ResourceError(Format("Version list names an invalid resource group '{0}'.", group.name));
        for (const std::string& asset : group.assets)
            if (!IsSafeRelativePath(asset))
                throw ResourceError(Format("Version list names an invalid asset '{0}'.", asset));
    }
}

}  // namespace

VersionList VersionList::Parse(std::string_view text) {
    std::optional<VersionList> list;
    try {
        list = FromJson<VersionList>(text);
    } catch (const JsonError& error) {
        throw ResourceError(Format("Version list is malformed: {0}", error.what()));
    }
    if (!list || list->groups.empty()) throw ResourceError("Version list is empty.");
    Check(*list);
    return std::move(*list);
}

const ResourceGroup* VersionList::Find(std::string_view groupName) const {
    const auto found = std::ranges::find(groups, groupName, &ResourceGroup::name);
    return found == groups.end() ? nullptr : &*found;
}

}  // namespace keepsake

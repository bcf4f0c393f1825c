/*
 * Builds a pack in memory, and on reading turns its index into a table of file slices. The index
 * stores lengths and no positions, so an asset starts where the lengths before it add up to, and
 * the entries must stand in the order of the bytes. Finding an asset reads no file: it gives the
 * slice that was worked out on opening.
 */
#include "runtime/resources/ResourcePack.h"

#include <fstream>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "runtime/resources/ResourceError.h"

namespace keepsake {

namespace {

constexpr std::string_view Signature = "KEEPSAKE PACK 1";

struct IndexEntry {
    std::string name;
    int64_t length = 0;

    void Fields(JsonFields& json) { json("name", name)("length", length); }
};
using Index = std::vector<IndexEntry>;

std::optional<Index> ReadIndex(std::istream& stream) {
    std::string line;
    if (!std::getline(stream, line) || line != Signature || !std::getline(stream, line)) return std::nullopt;
    try {
        return FromJson<Index>(line);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string ResourcePack::Write(const std::vector<Asset>& assets) {
    Index index;
    for (const Asset& asset : assets) index.push_back({std::string(asset.name), std::ssize(asset.bytes)});
    std::string pack = std::string(Signature) + '\n' + ToJson(index) + '\n';
    for (const Asset& asset : assets) pack += asset.bytes;
    return pack;
}

ResourcePack::ResourcePack(const Path& file) {
    const ResourceError damaged(Format("Resource pack '{0}' is damaged.", file.string()));
    std::ifstream stream(file, std::ios::binary);
    const auto index = ReadIndex(stream);
    const auto whole = FileSlice::Whole(file);
    int64_t offset = stream.tellg();
    if (!index || !whole || offset < 0) throw damaged;

    for (const IndexEntry& entry : *index) {
        // Compared with what is left of the file, so that a huge length cannot overflow a sum. In
        // a file of 90 bytes whose assets begin at 60, lengths of 10 and 20 give slices at 60 and
        // 70, and 21 in place of 20 is refused.
        if (entry.length < 0 || entry.length > whole->length - offset) throw damaged;
        _assets[entry.name] = {file, offset, entry.length};
        offset += entry.length;
    }
}

std::optional<FileSlice> ResourcePack::Find(std::string_view name) const {
    const auto found = _assets.find(name);
    return found == _assets.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace keepsake

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FileSlice.h"

namespace keepsake {

/// The one file that holds a resource group: two lines of text, then the assets back to back.
///
///     KEEPSAKE PACK 1
///     [{"name":"Assets/GameMain/Keepsake/Texture/111.jpg","length":81234},…]
///
/// Pictures, sounds and videos are compressed already, so a pack is not: it travels as it is, and is read in place.
class ResourcePack {
public:
    struct Asset {
        std::string_view name;
        std::string_view bytes;
    };

    /// The bytes of a pack of these assets.
    static std::string Write(const std::vector<Asset>& assets);

    /// Reads the index only. Throws `ResourceError` when the file is not a whole pack.
    explicit ResourcePack(const Path& file);

    /// None when the pack has no such asset.
    std::optional<FileSlice> Find(std::string_view name) const;

private:
    std::map<std::string, FileSlice, std::less<>> _assets;
};

}  // namespace keepsake

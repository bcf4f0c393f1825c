#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"

namespace keepsake {

/// One folder of the sprite library.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string folder) : _folder(std::move(folder)) {}

    const std::string& Name() const { return _folder; }
    /// By its name within the folder; null when there is none.
    SpritePtr Find(std::string_view name) const;
    /// Sorted by name.
    std::vector<SpritePtr> Sprites() const;

private:
    std::string _folder;
};

/// The sprites that ship with the game, by "Folder/name". The index is read on first use, and a page when first drawn.
class SpriteLibrary {
public:
    using AtlasPtr = std::shared_ptr<const SpriteAtlas>;
    /// The folder's name as the atlas's tag, and where to hand the atlas back: its sprites are then found under the
    /// tag.
    using AtlasRequest = Signal<std::string_view, Callback<AtlasPtr>>;

    /// Null when there is none. A name in a folder that the library lacks raises `AtlasRequested`, once for a folder.
    static SpritePtr Find(std::string_view name);
    /// As `Find`, but logs an error for an unknown name.
    static SpritePtr Get(std::string_view name);
    /// Null when no sprite is in that folder.
    static std::shared_ptr<const SpriteAtlas> FindAtlas(std::string_view folder);

    /// Adds or replaces a sprite for this run.
    static void Add(SpritePtr sprite);

    /// Asks for an atlas that a sprite refers to but that the game did not ship with.
    static AtlasRequest& AtlasRequested();
};

}  // namespace keepsake

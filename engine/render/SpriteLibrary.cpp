/*
 * Keeps sprites in one sorted map by "Folder/name", filled from a JSON index when the library is
 * first used. An atlas is no more than a folder name, and its contents are the run of map entries
 * that start with it. A lookup that fails in an unknown folder raises a request, and the atlas
 * handed back later is entered in the same map under the requested tag.
 */
#include "engine/render/SpriteLibrary.h"

#include <map>
#include <set>

#include "engine/core/Folders.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace keepsake {

namespace {

constexpr const char* IndexFile = "Sprites/index.json";

struct IndexEntry {
    int page = 0;
    std::vector<float> rect;
    std::vector<float> border{0, 0, 0, 0};
    std::vector<float> native;

    void Fields(JsonFields& json) { json("page", page)("rect", rect)("border", border)("native", native); }
};

struct Index {
    float scale = 1;
    std::vector<std::string> pages;
    OrderedMap<std::string, IndexEntry> sprites;

    void Fields(JsonFields& json) { json("scale", scale)("pages", pages)("sprites", sprites); }
};

SpritePtr MakeSprite(const std::string& name, const IndexEntry& entry, const TexturePtr& page, float scale) {
    // A page that cannot be read has size 0, and must not be divided by. Asking for the size does
    // not decode the page.
    const Vec2 pageSize(std::max(page->Width(), 1), std::max(page->Height(), 1));
    // The rectangle is in page pixels, and the scale is pixels per design unit: at scale 2, {0, 0,
    // 100, 50} on a 200 x 100 page gives uv up to (0.5, 0.5) and a size of 50 x 25. A list that is
    // too short throws from at().
    const Vec2 corner(entry.rect.at(0), entry.rect.at(1)), size(entry.rect.at(2), entry.rect.at(3));
    const auto border = [&](int side) { return entry.border.at(side) / scale; };
    std::optional<Vec2> native;
    if (!entry.native.empty()) native = Vec2(entry.native.at(0), entry.native.at(1)) / scale;
    return std::make_shared<Sprite>(Sprite{name, page, Rect::FromCorners(corner / pageSize, (corner + size) / pageSize),
                                           size / scale, Insets{border(0), border(1), border(2), border(3)}, native});
}

struct Library {
    std::map<std::string, SpritePtr, std::less<>> sprites;
    SpriteLibrary::AtlasRequest atlasRequested;
    /// A folder is asked for once, so that a missing one costs one request however often it is looked in.
    std::set<std::string, std::less<>> requestedFolders;

    Library() {
        const Path file = Folders::Current().Builtin() / IndexFile;
        try {
            const auto text = ReadFile(file);
            if (!text) throw std::runtime_error("it is missing");
            Read(FromJson<Index>(*text).value());
        } catch (const std::exception& error) {
            // The game goes on with what was entered before the error, so later lookups may simply
            // find nothing.
            Log::Error("The sprite index '" + file.string() + "' cannot be read: " + error.what());
        }
    }

    void Read(const Index& index) {
        if (index.scale <= 0) throw std::runtime_error("its scale is not positive");
        std::vector<TexturePtr> pages;
        for (const std::string& page : index.pages)
            pages.push_back(Texture::FromFile(Folders::Current().Builtin() / page));
        for (const auto& [name, entry] : index.sprites)
            sprites[name] = MakeSprite(name, entry, pages.at(entry.page), index.scale);
    }
};

PerRun<Library> library;

bool HasFolder(std::string_view folder) {
    // The slash keeps "UI" from matching "UIExtra/a". The first name not below the prefix decides:
    // if it does not start with it, no name does.
    const std::string prefix = std::string(folder) + '/';
    const auto first = library->sprites.lower_bound(prefix);
    return first != library->sprites.end() && first->first.starts_with(prefix);
}

/// The sprites of a handed-back atlas are found under the tag they were asked for, too.
void Adopt(const std::string& tag, const SpriteLibrary::AtlasPtr& atlas) {
    if (!atlas) return;
    // With tag "Heroes" and an atlas named "Cast", "Cast/Knight" is also entered as
    // "Heroes/Knight". A name that is already taken keeps its sprite.
    for (const SpritePtr& sprite : atlas->Sprites())
        library->sprites.try_emplace(tag + sprite->name.substr(atlas->Name().size()), sprite);
}

void RequestFolderOf(std::string_view name) {
    const size_t slash = name.find('/');
    // A name without a slash has no folder to ask for.
    if (slash == std::string_view::npos) return;
    const std::string_view folder = name.substr(0, slash);
    if (library->requestedFolders.contains(folder) || HasFolder(folder)) return;
    // Noted before the signal, so that a handler which looks in the same folder does not raise it
    // again.
    library->requestedFolders.emplace(folder);
    // The tag is copied, as the view it comes from may be gone when the atlas is handed back.
    const auto handBack = [tag = std::string(folder)](SpriteLibrary::AtlasPtr atlas) { Adopt(tag, atlas); };
    library->atlasRequested.EmitGuarded(folder, Callback<SpriteLibrary::AtlasPtr>::Unowned(handBack));
}

}  // namespace

SpritePtr SpriteAtlas::Find(std::string_view name) const {
    return SpriteLibrary::Find(_folder + '/' + std::string(name));
}

std::vector<SpritePtr> SpriteAtlas::Sprites() const {
    const std::string prefix = _folder + '/';
    std::vector<SpritePtr> found;
    const auto& all = library->sprites;
    for (auto it = all.lower_bound(prefix); it != all.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->second);
    return found;
}

SpritePtr SpriteLibrary::Find(std::string_view name) {
    const auto found = library->sprites.find(name);
    if (found != library->sprites.end()) return found->second;
    // Null is returned even if a handler hands the atlas back at once; a later lookup finds the
    // sprite.
    RequestFolderOf(name);
    return nullptr;
}

SpritePtr SpriteLibrary::Get(std::string_view name) {
    SpritePtr sprite = Find(name);
    if (!sprite) Log::Error("There is no sprite '" + std::string(name) + "'.");
    return sprite;
}

// Goes by the sprites present now and raises no request, unlike Find.
std::shared_ptr<const SpriteAtlas> SpriteLibrary::FindAtlas(std::string_view folder) {
    auto atlas = std::make_shared<const SpriteAtlas>(std::string(folder));
    return atlas->Sprites().empty() ? nullptr : atlas;
}

void SpriteLibrary::Add(SpritePtr sprite) {
    // Replacing changes what later lookups return; whoever holds the old sprite keeps it.
    library->sprites[sprite->name] = sprite;
}

SpriteLibrary::AtlasRequest& SpriteLibrary::AtlasRequested() {
    return library->atlasRequested;
}

}  // namespace keepsake

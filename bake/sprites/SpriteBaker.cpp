/*
 * Reads the sheets into one list of sprites, groups them by page set, packs each group into pages,
 * and adds the page images and a JSON index to the plan. The index names a page by its place in
 * the list of all pages, so entries and paths must be appended in step. Placements point into the
 * sprite list, which must neither grow nor move once grouping starts.
 */
#include "bake/sprites/SpriteBaker.h"

#include <fmt/format.h>

#include "bake/sprites/AtlasPage.h"
#include "bake/sprites/SpriteSheet.h"

namespace keepsake::bake {

namespace {

const std::string SpritesFolder = "sprites";
const std::string SharedFolder = "defs";

// "Common" for "sprites/Common/buttons.svg".
std::string FolderOf(const std::string& file) {
    // For "sprites/Common/buttons.svg" the search starts at 8 and finds the slash at 14, which
    // leaves "Common". A file lying directly in "sprites" has no second slash and is refused.
    const size_t start = SpritesFolder.size() + 1;
    const size_t end = file.find('/', start);
    if (end == std::string::npos) throw BakeError(file, 0, "a sheet must lie in a sprite folder");
    return file.substr(start, end - start);
}

std::vector<Sprite> ReadSprites(BakePlan& plan) {
    // Filled before the first sheet is read, because sheets resolve their references while they
    // are being read.
    SvgDefinitions shared;
    for (const std::string& file : plan.List(SpritesFolder + "/" + SharedFolder, ".svg"))
        shared.AddFrom(XmlSource(file, plan.Read(file)));

    std::vector<Sprite> sprites;
    for (const std::string& file : plan.List(SpritesFolder, ".svg")) {
        if (FolderOf(file) == SharedFolder) continue;
        for (Sprite& sprite : ReadSpriteSheet(XmlSource(file, plan.Read(file)), FolderOf(file), shared)) {
            // The first sprite to declare a name keeps it. A later one is reported at its own row
            // and dropped, and reading goes on.
            if (plan.Declare(NameKind::Sprite, sprite.name))
                sprites.push_back(std::move(sprite));
            else
                plan.Report(file, sprite.row, "there is already a sprite " + sprite.name);
        }
    }
    return sprites;
}

std::string IndexEntry(const AtlasPage::Placement& placement, size_t page) {
    const Sprite& sprite = *placement.sprite;
    const bool isSliced = sprite.border != decltype(sprite.border){};
    const bool hasNative = sprite.native != decltype(sprite.native){};
    // A placement is the corner of the padding, so the rect starts further in: a 30 x 40 sprite
    // placed at 10, 20 gets [12,22,30,40].
    return fmt::format(R"("{}":{{"page":{},"rect":[{},{},{},{}]{}{}}})", sprite.name, page, placement.x + SpritePadding,
                       placement.y + SpritePadding, sprite.width, sprite.height,
                       isSliced ? fmt::format(R"(,"border":[{}])", fmt::join(sprite.border, ",")) : "",
                       hasNative ? fmt::format(R"(,"native":[{}])", fmt::join(sprite.native, ",")) : "");
}

}  // namespace

void BakeSprites(BakePlan& plan) {
    const std::vector<Sprite> sprites = ReadSprites(plan);
    // Ordered by name, so that the pages and the index do not depend on the order in which sets
    // first turn up.
    std::map<std::string, std::vector<const Sprite*>> pageSets;
    for (const Sprite& sprite : sprites) pageSets[sprite.pageSet].push_back(&sprite);

    std::vector<std::string> pages;
    std::vector<std::string> entries;
    for (const auto& [pageSet, members] : pageSets) {
        int number = 0;
        for (const AtlasPage& page : AtlasPage::Pack(members)) {
            const std::string path = fmt::format("Sprites/{}.{}.png", pageSet, number++);
            plan.AddBuiltin(path, page.Png(path));
            // The page's path is appended just after this loop, so the size is still this page's
            // index. `number` restarts with each set and cannot serve: after a set of two pages,
            // the next set's page 0 has index 2.
            for (const auto& placement : page.placements) entries.push_back(IndexEntry(placement, pages.size()));
            pages.push_back('"' + path + '"');
        }
    }
    plan.AddBuiltin("Sprites/index.json",
                    Product::Of(fmt::format("{{\"scale\":{},\"pages\":[{}],\"sprites\":{{\n{}\n}}}}\n", SpriteScale,
                                            fmt::join(pages, ","), fmt::join(entries, ",\n"))));
}

}  // namespace keepsake::bake

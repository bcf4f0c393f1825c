/*
 * Cuts lists of tiles into threes of one kind, and joins the ends of several animations into one
 * callback.
 */
#include "game/gaming/board/Triples.h"

#include "engine/core/OrderedMap.h"
#include "game/gaming/board/TileKinds.h"

namespace keepsake {

std::vector<TileList> CutIntoThrees(const TileList& tiles) {
    OrderedMap<int, TileList> byKind;
    for (const auto& tile : tiles) byKind[tile->TileId()].push_back(tile);

    std::vector<TileList> threes;
    // Seven tiles of a kind give two threes, and the seventh is left out.
    for (const auto& [kind, group] : byKind)
        for (auto first = group.begin(); group.end() - first >= TilesPerKind; first += TilesPerKind)
            threes.emplace_back(first, first + TilesPerKind);
    return threes;
}

Callback<> AfterAll(size_t count, Callback<> done) {
    // The count is shared, so copies of the callback lower the same number. It must start above
    // zero, or the first call wraps it round.
    return Callback<>::Unowned([left = std::make_shared<size_t>(count), done = std::move(done)] {
        if (--*left == 0) done();
    });
}

}  // namespace keepsake

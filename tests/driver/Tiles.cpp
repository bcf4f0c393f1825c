/*
 * Takes snapshots of the tiles on the board and in the bar, for `MatchPlayer` and for the `tiles`
 * command. Both lists start from `BoardInPlay`, whose null becomes an empty list. A snapshot's
 * fields stay as they were read, but its `node` refers to the live tile.
 */
#include "tests/driver/Tiles.h"

#include <nlohmann/json.hpp>

#include "engine/device/Screen.h"
#include "engine/ui/PointerDispatcher.h"
#include "game/gaming/board/GamingCollectionBar.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"
#include "tests/driver/Commands.h"

namespace keepsake {

namespace {

const GamingTileManager* BoardInPlay() {
    return GameEntry::Gaming ? GameEntry::Gaming->Board() : nullptr;
}

std::vector<TileInfo> DescribeTiles(const TileList& tiles) {
    // The values below are in the order of the fields of `TileInfo`; moving a field there means
    // moving it here.
    std::vector<TileInfo> found;
    for (const auto& tile : tiles)
        found.push_back({tile->NumId(), tile->TileId(), tile->State(), tile->LayerIndex(), tile->AcceptsTap(),
                         Screen::ToPixel(tile->GetNode().WorldPosition()), tile->GetNode()});
    return found;
}

}  // namespace

bool TileInfo::IsTappable() const {
    // `open` dates from the snapshot, while the hit test uses the node's position now. The test
    // comes last, so it is spared for covered tiles.
    return open && PointerDispatcher::Current().Enabled() &&
           node == PointerDispatcher::TapReceiver(PointerDispatcher::NodeAt(node->WorldPosition()));
}

std::vector<TileInfo> TileInfo::Board() {
    const GamingTileManager* board = BoardInPlay();
    return DescribeTiles(board ? board->UseTiles() : TileList());
}

std::vector<TileInfo> TileInfo::Bar() {
    const GamingTileManager* board = BoardInPlay();
    return DescribeTiles(board ? board->CollectionBar().CollectedTiles() : TileList());
}

KEEPSAKE_COMMAND(tiles) {
    arguments.End();
    // Both arrays are set first, so outside a match they are there and empty.
    answer["tiles"] = Json::array();
    for (const TileInfo& tile : TileInfo::Board())
        answer["tiles"].push_back({{"id", tile.id},
                                   {"kind", tile.kind},
                                   {"state", static_cast<int>(tile.state)},
                                   {"layer", tile.layer},
                                   {"tappable", tile.IsTappable()},
                                   {"x", tile.center.x},
                                   {"y", tile.center.y}});
    answer["bar"] = Json::array();
    for (const TileInfo& tile : TileInfo::Bar()) answer["bar"].push_back(tile.id);
}

}  // namespace keepsake

/*
 * Plays a dealt board to its end in memory, with the same move chooser as the automatic player.
 * The constructor copies the tiles and works out which lie on which; after that the game's board
 * is no longer needed. Each round shows the chooser what can be seen, then takes the tile it
 * names, which uncovers others and may empty part of the bar.
 */
#include "tests/balance/PaperBoard.h"

#include <algorithm>

#include "game/gaming/board/GamingCollectionBar.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/board/TileKinds.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

PaperBoard::PaperBoard(const GamingTileManager& board) {
    const TileList& tiles = board.UseTiles();
    for (const auto& tile : tiles) {
        Tile& copy = _tiles.emplace_back();
        copy.face = {tile->TileId(), tile->NumId(), GameEntry::Gift->GetGiftValue(tile->TileId())};
        // Places in the copy match places in the game's list, as each tile adds one copy in order.
        // That is why an index is enough to name a coverer.
        for (size_t other = 0; other < tiles.size(); ++other)
            if (tiles[other]->Covers(*tile)) copy.coveredBy.push_back(other);
    }
}

bool PaperBoard::PlayOut() {
    // The bar is checked before each move, so filling it loses even if that move took the last
    // tile.
    while (_bar.size() < GamingCollectionBar::Capacity) {
        const auto move = MoveChoice::MakeDecision(Look(), MoveChoice::Shuffling::Never).TargetTile;
        if (!move) return std::ranges::all_of(_tiles, &Tile::isTaken);
        Take(*move);
    }
    return false;
}

BoardSight PaperBoard::Look() const {
    // The callback holds a pointer to this board, so the sight must not outlive it.
    BoardSight sight{.bar = _bar, .singleBlocker = [this](int kind) { return SingleBlocker(kind); }};
    for (const Tile& tile : _tiles)
        if (tile.IsTappable()) sight.tappable.push_back(tile.face);
    return sight;
}

std::optional<int> PaperBoard::SingleBlocker(int kind) const {
    for (const Tile& tile : _tiles)
        if (tile.face.kind == kind && tile.coveredBy.size() == 1 && _tiles[tile.coveredBy[0]].IsTappable())
            return _tiles[tile.coveredBy[0]].face.numId;
    return std::nullopt;
}

void PaperBoard::Take(int numId) {
    const auto taken = std::ranges::find(_tiles, numId, [](const Tile& tile) { return tile.face.numId; });
    taken->isTaken = true;
    // A taken tile stays in the list and is only marked, as removing it would shift the places
    // that the other tiles hold.
    for (Tile& tile : _tiles) std::erase(tile.coveredBy, static_cast<size_t>(taken - _tiles.begin()));

    const auto isAlike = [&](const BoardSight::Tile& tile) { return tile.kind == taken->face.kind; };
    // Goes before the first of its kind, or at the end if there is none: a B taken into A B C
    // gives A B B C.
    _bar.insert(std::ranges::find_if(_bar, isAlike), taken->face);
    // A full set leaves before the next look at the bar's size, so a set completed in the last
    // free place does not lose.
    if (std::ranges::count_if(_bar, isAlike) == TilesPerKind) std::erase_if(_bar, isAlike);
}

}  // namespace keepsake

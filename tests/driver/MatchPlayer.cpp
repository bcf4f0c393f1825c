/*
 * Plays a match from snapshots: `TileInfo::Board()` and `TileInfo::Bar()` are read anew for each
 * decision, since a tap or a landing makes the last ones stale. `BestMove` ranks the open tiles,
 * `PlayMove` taps its choice and waits for rest, and the longer plays repeat that. The waits go
 * through `_driver.Until`.
 */
#include "tests/driver/MatchPlayer.h"

#include <algorithm>
#include <map>

#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

namespace {

int CountKind(const std::vector<TileInfo>& tiles, int kind) {
    return static_cast<int>(std::ranges::count(tiles, kind, &TileInfo::kind));
}

bool IsOver() {
    return !GameEntry::Gaming->IsGaming() || GameEntry::Gaming->IsSettlement();
}

bool IsInMotion(const TileInfo& tile) {
    return tile.state == GamingTileState::Moving || tile.state == GamingTileState::Combining;
}

}  // namespace

std::vector<TileInfo> MatchPlayer::TappableTiles() {
    std::vector<TileInfo> tiles = TileInfo::Board();
    std::erase_if(tiles, [](const TileInfo& tile) { return !tile.IsTappable(); });
    return tiles;
}

std::optional<TileInfo> MatchPlayer::BestMove() {
    std::vector<TileInfo> open = TileInfo::Board();
    std::erase_if(open, [](const TileInfo& tile) { return !tile.open; });
    const std::vector<TileInfo> bar = TileInfo::Bar();
    std::map<int, int> inReach;
    for (const TileInfo& tile : open) ++inReach[tile.kind];

    // A triple that can be finished comes first, then one that is begun, then digging from the top.
    std::ranges::stable_sort(open, std::greater(), [&](const TileInfo& tile) {
        // The remainder treats three of a kind still in the bar as none held. With two held and
        // one open the key is (3, 2), which beats (3, 0) for three open and none held, and (2, 1)
        // for one of each.
        const int held = CountKind(bar, tile.kind) % 3;
        return std::tuple(std::min(held + inReach[tile.kind], 3), held, tile.layer);
    });
    // `IsTappable` takes a hit test, so it runs down the sorted tiles only until one passes.
    const auto best = std::ranges::find_if(open, &TileInfo::IsTappable);
    return best == open.end() ? std::nullopt : std::optional(*best);
}

int MatchPlayer::ClearedTriples() {
    // The division rounds down: five combined tiles are one triple.
    return static_cast<int>(std::ranges::count(TileInfo::Board(), GamingTileState::Combined, &TileInfo::state)) / 3;
}

void MatchPlayer::AwaitBoard() {
    _driver.Until([] { return BestMove().has_value(); }, "a tile to tap");
}

void MatchPlayer::AwaitRest() {
    _driver.Until([] { return std::ranges::none_of(TileInfo::Board(), IsInMotion); }, "the tiles to come to rest");
}

void MatchPlayer::PlayMove() {
    _driver.Until([] { return IsOver() || BestMove(); }, "a tile to tap or the end of the attempt");
    // The wait ends for either reason, and a move may still exist once the attempt is over.
    if (IsOver()) return;
    Tap(*BestMove());
    AwaitRest();
}

void MatchPlayer::PlayTriple() {
    for (const int before = ClearedTriples(); ClearedTriples() == before; PlayMove())
        if (IsOver()) throw DriverError("the attempt ended before another triple");
}

void MatchPlayer::PlayToTheEnd() {
    while (!IsOver()) PlayMove();
}

void MatchPlayer::FillBar(size_t count) {
    for (auto bar = TileInfo::Bar(); bar.size() < count; bar = TileInfo::Bar()) {
        AwaitBoard();
        // `AwaitBoard` has just seen a move, so the list given to `min` is not empty.
        const TileInfo tile =
            std::ranges::min(TappableTiles(), {}, [&](const TileInfo& one) { return CountKind(bar, one.kind); });
        // This is the kind least held, so if two of it are in the bar, each other tappable tile
        // would finish a triple too.
        if (CountKind(bar, tile.kind) >= 2) throw DriverError("every open tile would make a triple");
        Tap(tile);
        AwaitRest();
    }
}

}  // namespace keepsake

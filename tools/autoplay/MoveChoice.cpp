/*
 * Chooses a move by trying fixed rules in order, and the first one to name a tile wins. The rules
 * count kinds in the bar and among the tappable tiles of one BoardSight, and remember nothing from
 * move to move. Most of them only select candidates and leave the final pick to GetBestTileByIds
 * or GetLowestValueTile.
 */
#include "tools/autoplay/MoveChoice.h"

#include <algorithm>

namespace keepsake {

namespace {

using Tile = BoardSight::Tile;

constexpr int Pair = 2, Triple = 3;
/// With so many in the bar, there is room for a blocker and the tile beneath it, but for nothing idle.
constexpr size_t CrowdedBar = 5;

template <class Predicate>
std::vector<Tile> Where(std::vector<Tile> tiles, Predicate holds) {
    // Filters its own copy, so the board's lists stay whole and the order is kept.
    std::erase_if(tiles, std::not_fn(holds));
    return tiles;
}

std::optional<int> GetLowestValueTile(const std::vector<Tile>& tiles) {
    if (tiles.empty()) return std::nullopt;
    // The number breaks ties, so equal boards give equal moves: of (5, 12) and (5, 9), tile 9 is
    // taken.
    return std::ranges::min(tiles, {}, [](const Tile& tile) { return std::pair(tile.value, tile.numId); }).numId;
}

GamingAutoDecision Tap(std::optional<int> tile, std::string_view reason) {
    return {.ActionType = GamingAutoActionType::ClickTile, .TargetTile = tile, .Reason = reason};
}

GamingAutoDecision Use(PropItemType booster, std::string_view reason) {
    return {.ActionType = GamingAutoActionType::UseProp, .PropItemType = booster, .Reason = reason};
}

}  // namespace

GamingAutoDecision MoveChoice::MakeDecision(const BoardSight& board, Shuffling shuffling) {
    const MoveChoice rules(board);
    if (const Found tile = rules.FindCompleteTile()) return Tap(tile, "补齐三消");
    // One in the bar and two in reach make a triple that needs nothing uncovered.
    if (const Found tile = rules.FindCollectedTileMatch(1, Pair))
        return Tap(tile, "优先满足暂存区已有牌，棋盘可见两张");
    if (const Found tile = rules.FindBoardGroupTile(Triple)) return Tap(tile, "棋盘可点击三张同类");
    if (const Found tile = rules.FindSingleBlockerForCollectedPair())
        return Tap(tile, "点击单阻挡牌，释放暂存区对子三消");
    // Asked only after the rules that finish a triple or work towards a sure one. The rules below
    // may add a tile that stays in the bar.
    if (shuffling == Shuffling::InDanger && rules.IsDanger()) return Use(PropItemType::Shuffle, "槽位危险，使用打乱");
    if (const Found tile = rules.FindCollectedTileMatch(1, 1)) return Tap(tile, "满足暂存区已有牌");
    if (const Found tile = rules.FindBoardGroupTile(Pair)) return Tap(tile, "棋盘可点击两张同类");
    if (const Found tile = rules.GetNewTile()) return Tap(tile, "暂存区没有的新牌");
    // Between them, the rules above take a tile of any kind, so this is left only when none can be tapped.
    return Tap(std::nullopt, "低风险点击");
}

MoveChoice::Found MoveChoice::FindCompleteTile() const {
    for (const Tile& tile : _board.tappable)
        if (BarCount(tile.kind) >= Pair) return tile.numId;
    return std::nullopt;
}

MoveChoice::Found MoveChoice::FindCollectedTileMatch(int collectedCount, int visibleCount) const {
    // The candidates are bar tiles and serve only to name a kind. The tile returned is a tappable
    // one, which exists because visibleCount is at least 1.
    return GetBestTileByIds(Where(_board.bar, [&](const Tile& tile) {
        return BarCount(tile.kind) == collectedCount && TappableCount(tile.kind) >= visibleCount;
    }));
}

MoveChoice::Found MoveChoice::FindBoardGroupTile(int minCount) const {
    return GetBestTileByIds(
        Where(_board.tappable, [&](const Tile& tile) { return TappableCount(tile.kind) >= minCount; }));
}

MoveChoice::Found MoveChoice::FindSingleBlockerForCollectedPair() const {
    if (_board.bar.size() > CrowdedBar) return std::nullopt;
    std::vector<Tile> waiting = Where(
        _board.bar, [&](const Tile& tile) { return BarCount(tile.kind) >= Pair && TappableCount(tile.kind) == 0; });
    // Cheapest pair first; a pair without a single blocker passes the turn to the next.
    std::ranges::stable_sort(waiting, {}, &Tile::value);
    for (const Tile& tile : waiting)
        if (const Found blocker = _board.singleBlocker(tile.kind)) return blocker;
    return std::nullopt;
}

// Five tiles are a danger only if none in reach completes a triple; six or more are one
// regardless.
bool MoveChoice::IsDanger() const {
    return _board.bar.size() > CrowdedBar || (_board.bar.size() == CrowdedBar && !FindCompleteTile());
}

MoveChoice::Found MoveChoice::GetNewTile() const {
    return GetLowestValueTile(Where(_board.tappable, [&](const Tile& tile) { return BarCount(tile.kind) == 0; }));
}

MoveChoice::Found MoveChoice::GetBestTileByIds(const std::vector<Tile>& candidates) const {
    if (candidates.empty()) return std::nullopt;
    // The count is negated so that the kind with most tappable tiles comes first, then the lower
    // value: three tiles worth 50 give (-3, 50) and beat two worth 10 at (-2, 10).
    const auto rank = [&](const Tile& tile) { return std::pair(-TappableCount(tile.kind), tile.value); };
    const int kind = std::ranges::min(candidates, {}, rank).kind;
    return GetLowestValueTile(Where(_board.tappable, [&](const Tile& tile) { return tile.kind == kind; }));
}

int MoveChoice::BarCount(int kind) const {
    return static_cast<int>(std::ranges::count(_board.bar, kind, &Tile::kind));
}

int MoveChoice::TappableCount(int kind) const {
    return static_cast<int>(std::ranges::count(_board.tappable, kind, &Tile::kind));
}

}  // namespace keepsake

#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/enums/EconomyEnums.h"

namespace keepsake {

enum class GamingAutoActionType { None = 0, ClickTile = 1, UseProp = 2 };

struct GamingAutoDecision {
    GamingAutoActionType ActionType = GamingAutoActionType::None;
    /// The creation number of the tile to tap; none when no tile can be.
    std::optional<int> TargetTile;
    keepsake::PropItemType PropItemType{};
    /// The rule that decided, in the words of the log.
    std::string_view Reason;
};

/// As much of a board as the automatic player looks at.
struct BoardSight {
    struct Tile {
        int kind = 0;
        int numId = 0;
        int value = 0;
    };

    /// In the order of the board's list.
    std::vector<Tile> tappable;
    /// Those that have settled, from the left.
    std::vector<Tile> bar;
    /// The creation number of a tappable tile that alone covers one of this kind.
    std::function<std::optional<int>(int kind)> singleBlocker;
};

/// The automatic player's next move: a list of rules, of which the first that finds something decides. They aim at
/// completing triples without filling the bar, and spend cheap gifts first.
class MoveChoice {
public:
    /// With `Never` it plays on where it would have shuffled, which shows how hard a board is by itself.
    enum class Shuffling { InDanger, Never };

    static GamingAutoDecision MakeDecision(const BoardSight& board, Shuffling shuffling = Shuffling::InDanger);

private:
    using Tile = BoardSight::Tile;
    using Found = std::optional<int>;

    explicit MoveChoice(const BoardSight& board) : _board(board) {}

    Found FindCompleteTile() const;
    Found FindCollectedTileMatch(int collectedCount, int visibleCount) const;
    Found FindBoardGroupTile(int minCount) const;
    Found FindSingleBlockerForCollectedPair() const;
    bool IsDanger() const;
    Found GetNewTile() const;

    /// The oldest tappable tile of the kind that has the most, or on a tie of the cheapest.
    Found GetBestTileByIds(const std::vector<Tile>& candidates) const;
    int BarCount(int kind) const;
    int TappableCount(int kind) const;

    const BoardSight& _board;
};

}  // namespace keepsake

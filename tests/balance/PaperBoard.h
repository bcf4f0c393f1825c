#pragma once

#include <vector>

#include "tools/autoplay/MoveChoice.h"

namespace keepsake {

class GamingTileManager;

/// A copy of a freshly dealt board that is played with no screen and no time, so that thousands can be tried.
class PaperBoard {
public:
    explicit PaperBoard(const GamingTileManager& board);

    /// Plays the automatic player's moves, but never shuffles. True when every tile is taken; false when the bar fills
    /// or no move is left.
    bool PlayOut();

private:
    struct Tile {
        BoardSight::Tile face;
        /// The places in the list of those that still lie on it.
        std::vector<size_t> coveredBy;
        bool isTaken = false;

        bool IsTappable() const { return !isTaken && coveredBy.empty(); }
    };

    BoardSight Look() const;
    std::optional<int> SingleBlocker(int kind) const;
    void Take(int numId);

    std::vector<Tile> _tiles;
    std::vector<BoardSight::Tile> _bar;
};

}  // namespace keepsake

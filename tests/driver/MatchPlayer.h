#pragma once

#include <optional>

#include "tests/driver/Driver.h"
#include "tests/driver/Tiles.h"

namespace keepsake {

/// Plays the board on the screen with real taps, for scenarios that have to get through a match. What it cannot do
/// throws `DriverError`.
///
///     MatchPlayer player(game);
///     player.AwaitBoard();
///     player.PlayToTheEnd();
///     game.Until(UIFormId::GameVictoryView);
class MatchPlayer {
public:
    explicit MatchPlayer(Driver& driver) : _driver(driver) {}

    /// Runs until a tile can be tapped: through the opening video, the deal or a golden gift's effect.
    void AwaitBoard();
    /// Runs until no tile is flying or clearing.
    void AwaitRest();

    void Tap(const TileInfo& tile) { _driver.Tap(tile.center); }
    /// Taps the tile that best leads to a triple, and lets it land.
    void PlayMove();
    /// Plays until one more triple has cleared.
    void PlayTriple();
    /// Plays until the attempt is being settled or the bar is full.
    void PlayToTheEnd();
    /// Taps tiles that make no triple until the bar holds so many.
    void FillBar(size_t count = 7);

    static std::vector<TileInfo> TappableTiles();
    /// The move of `PlayMove`; none when no tile can be tapped.
    static std::optional<TileInfo> BestMove();
    static int ClearedTriples();

private:
    Driver& _driver;
};

}  // namespace keepsake

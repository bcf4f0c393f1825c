#pragma once

#include <string>
#include <vector>

namespace keepsake::bake {

/// The shape of one level, read from a drawing:
///
///     # A comment.
///     difficulty 1    A note for designers, from 1 to 3; the game does not act on it.
///     kinds 4         How many different gifts are dealt.
///
///     XXX             The layers, bottom first, with an empty line between them.
///     X.X             Each is centred by itself, so it lies half a tile off a layer whose
///                     width or height differs from its own in parity.
///     XX
class Board {
public:
    static constexpr int MaxColumns = 8;
    static constexpr int MaxRows = 10;
    static constexpr int TilesInMatch = 3;

    /// A tile's centre is measured from the board's centre in half tiles.
    struct Tile {
        int x;
        int y;
        int layer;
    };

    /// Throws a BakeError for a drawing that is malformed or too large, or whose tiles do not come in threes.
    Board(const std::string& text, const std::string& file);

    int Kinds() const { return _kinds; }
    /// In the order in which the game places them: by layer, then row, then column.
    const std::vector<Tile>& Tiles() const { return _tiles; }
    bool IsCovered(const Tile& tile) const;

    /// The level file that the game reads.
    std::string ToJson(int level) const;

private:
    using Layer = std::vector<std::string>;

    void ReadSetting(const std::string& line, const std::string& file, int row);
    void AddRow(const std::string& line, const std::string& file, int row);
    void PlaceTiles();

    int _difficulty = 1;
    int _kinds = 0;
    std::vector<Layer> _layers;
    std::vector<Tile> _tiles;
};

}  // namespace keepsake::bake

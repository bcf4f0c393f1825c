#pragma once

#include <optional>
#include <vector>

namespace keepsake {

class JsonFields;

/// One layer of a board: `h` rows of `w` cells, numbered row by row from the top left.
struct LevelLayer {
    /// Run lengths over the cells: empty ones, tiles, empty ones, and so on. Cells after the last run are empty.
    std::vector<int> c;
    int h = 0;
    int w = 0;

    void Fields(JsonFields& json);
    /// The numbers of the cells that hold a tile, rising. None when the runs do not fit the layer.
    std::optional<std::vector<int>> TileCells() const;
};

/// A level file: the shape of one board.
struct LevelConfig {
    int Level = 0;
    int ChapterId = 0;
    int Difficulty = 0;
    int Block = 0;                   // How many tiles there are; a multiple of three.
    int GiftNum = 0;                 // How many different gifts they should show.
    std::vector<LevelLayer> Layout;  // The bottom layer first.

    /// None when there is no such file, or it cannot be read, which is logged.
    static std::optional<LevelConfig> Load(int level);

    void Fields(JsonFields& json);
    /// The tiles that the layers hold. None when a layer is unsound.
    std::optional<int> CalculateCardNumFromConfig() const;
};

}  // namespace keepsake

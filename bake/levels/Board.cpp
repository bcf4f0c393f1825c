/*
 * Reads a level drawing into settings and layers of cells, places a tile for each filled cell, and
 * writes the level as JSON. The constructor does all the reading: AddRow and ReadSetting check
 * their lines as they come, PlaceTiles needs the finished layers, and the totals are checked last.
 * IsCovered and ToJson then only read the result.
 */
#include "bake/levels/Board.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/core/BakeError.h"

namespace keepsake::bake {
namespace {

constexpr char TileCell = 'X';
constexpr char EmptyCell = '.';

/// The lengths of alternating runs of empty and filled cells, beginning with an empty one.
std::vector<int> Runs(const std::vector<std::string>& rows) {
    // The end of a row does not end a run: "X.X" above "XX." gives 0,1,1,3,1, where the leading 0
    // is the empty run before the first filled cell.
    std::vector<int> runs = {0};
    char running = EmptyCell;
    for (const std::string& row : rows) {
        for (const char cell : row) {
            if (cell != running) runs.push_back(0);
            running = cell;
            ++runs.back();
        }
    }
    return runs;
}

}  // namespace

Board::Board(const std::string& text, const std::string& file) {
    std::istringstream lines(text);
    bool inLayer = false;
    int row = 0;
    for (std::string line; std::getline(lines, line);) {
        ++row;
        // The first character alone decides, so a line such as "X?" goes to AddRow and is refused
        // there for its cell.
        const bool isDrawing = line.starts_with(TileCell) || line.starts_with(EmptyCell);
        // Any line that is not a row ends the layer, so a comment or a setting between two rows
        // splits them just as an empty line does.
        if (isDrawing && !inLayer) _layers.emplace_back();
        inLayer = isDrawing;
        if (isDrawing)
            AddRow(line, file, row);
        else if (!line.empty() && !line.starts_with('#'))
            ReadSetting(line, file, row);
    }
    PlaceTiles();

    // ReadSetting accepts no value below 1, so 0 means that there was no 'kinds' line.
    if (_kinds == 0) throw BakeError(file, 0, "it does not say how many kinds are dealt");
    if (_tiles.empty() || _tiles.size() % TilesInMatch != 0)
        throw BakeError(file, 0, fmt::format("{} tiles cannot be cleared in threes", _tiles.size()));
}

bool Board::IsCovered(const Tile& tile) const {
    return std::ranges::any_of(_tiles, [&](const Tile& other) {
        // A tile is two half tiles wide, so centres less than 2 apart on both axes overlap, while
        // those exactly 2 apart only touch.
        return other.layer > tile.layer && std::abs(other.x - tile.x) < 2 && std::abs(other.y - tile.y) < 2;
    });
}

std::string Board::ToJson(int level) const {
    std::vector<std::string> layers;
    // A layer is created only together with its first row, so front() is there to give the width.
    for (const Layer& rows : _layers) {
        layers.push_back(
            fmt::format(R"({{"c":[{}],"h":{},"w":{}}})", fmt::join(Runs(rows), ","), rows.size(), rows.front().size()));
    }
    return fmt::format(R"({{"Level":{},"ChapterId":0,"Difficulty":{},"Block":{},"GiftNum":{},"Layout":[{}]}})", level,
                       _difficulty, _tiles.size(), _kinds, fmt::join(layers, ","));
}

void Board::ReadSetting(const std::string& line, const std::string& file, int row) {
    std::istringstream words(line);
    std::string name;
    int value = 0;
    words >> name >> value;
    // Reading a number that ends the line sets eof; anything after it, even a space, leaves eof
    // unset and is refused.
    if ((name != "kinds" && name != "difficulty") || words.fail() || !words.eof() || value < 1)
        throw BakeError(file, row, "expected a row of cells, or 'kinds' or 'difficulty' with a number above 0");
    (name == "kinds" ? _kinds : _difficulty) = value;
}

void Board::AddRow(const std::string& line, const std::string& file, int row) {
    Layer& rows = _layers.back();
    // Stored before the checks, so that the first row of a layer is compared with itself. A failed
    // check throws out of the constructor, and the board is never seen.
    rows.push_back(line);
    if (!std::ranges::all_of(line, [](char cell) { return cell == TileCell || cell == EmptyCell; }))
        throw BakeError(file, row, "a cell is 'X' or '.'");
    if (line.size() != rows.front().size()) throw BakeError(file, row, "the rows of a layer must be equally long");
    if (line.size() > MaxColumns || rows.size() > MaxRows)
        throw BakeError(file, row, fmt::format("a layer has at most {} columns and {} rows", MaxColumns, MaxRows));
}

void Board::PlaceTiles() {
    for (int layer = 0; layer < std::ssize(_layers); ++layer) {
        const Layer& rows = _layers[layer];
        const auto height = static_cast<int>(rows.size());
        const auto width = static_cast<int>(rows.front().size());
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                if (rows[row][column] != TileCell) continue;
                // Here y points up. A width of 3 gives x = -2, 0, 2 and a width of 2 gives -1, 1,
                // which is the half-tile shift between layers of different parity.
                _tiles.push_back({2 * column - (width - 1), (height - 1) - 2 * row, layer});
            }
        }
    }
}

}  // namespace keepsake::bake

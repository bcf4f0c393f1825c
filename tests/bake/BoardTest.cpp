/*
 * Checks how a board drawn as text is written as JSON, which of its tiles count as covered, and
 * which drawings are refused.
 */
#include <gmock/gmock.h>

#include "bake/core/BakeError.h"
#include "bake/levels/Board.h"

namespace keepsake::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Board, WritesEachLayerAsRunsThatBeginWithEmptyCells) {
    // Read row by row, the first layer is XXX..X: no empty cell, three tiles, two empty, one tile,
    // hence 0,3,2,1.
    const Board board("# Nook\ndifficulty 2\nkinds 5\n\nXXX\n..X\n\n.XX.\n", "nook");
    EXPECT_EQ(board.ToJson(7), R"({"Level":7,"ChapterId":0,"Difficulty":2,"Block":6,"GiftNum":5,"Layout":[)"
                               R"({"c":[0,3,2,1],"h":2,"w":3},{"c":[1,2,1],"h":1,"w":4}]})");
}

TEST(Board, CoversWhatAHigherTileOverlapsButNotWhatItOnlyTouches) {
    const auto covered = [](const std::string& layers) {
        const Board board("kinds 3\n" + layers, "");
        std::string marks;
        for (const Board::Tile& tile : board.Tiles()) marks += board.IsCovered(tile) ? 'c' : '-';
        return marks;
    };
    // The marks fit layers centred on each other: a single tile lies squarely on the third of
    // five, while a row of four begins half a cell in, so its first tile overlaps two.
    EXPECT_EQ(covered("XXXXX\n\nX"), "--c---");
    EXPECT_EQ(covered("XXXXX\n\nX..."), "cc----");
}

TEST(Board, RefusesADrawingThatCannotBePlayed) {
    const std::pair<std::string, std::string> cases[] = {
        {"kinds 3\nXXXX", "board: 4 tiles"},
        {"XXX", "how many kinds"},
        {"kinds many\nXXX", "board:1:"},
        {"kinds 3\nXX\nX", "board:3: the rows of a layer"},
        {"kinds 3\nXXXXXXXXX", "board:2: a layer has at most"},
        {"kinds 3\nXXo", "board:2: a cell is"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT([&] { Board(text, "board"); }, ThrowsMessage<BakeError>(HasSubstr(reason))) << text;
}

}  // namespace
}  // namespace keepsake::bake

/*
 * Checks the rules of MoveChoice::MakeDecision with a table of small boards written as strings.
 * Board turns the letters into numbered tiles, Move reduces the decision to a single number, and
 * the rows pin down which rule comes before which.
 */
#include <gtest/gtest.h>

#include "tools/autoplay/MoveChoice.h"

namespace keepsake {
namespace {

constexpr int Shuffle = -1, NoTile = 0;

// A letter is a kind, and later letters are worth more. The tappable tiles are numbered downwards to 1, so that the
// first in the list is the youngest. Tile 99 alone covers a 'B', and 98 a 'C'.
BoardSight Board(std::string_view bar, std::string_view tappable) {
    BoardSight board;
    for (const char kind : bar) board.bar.push_back({kind, 50, kind});
    for (int numId = static_cast<int>(tappable.size()); const char kind : tappable)
        board.tappable.push_back({kind, numId--, kind});
    // 'B' gives 99 and 'C' gives 98; other kinds have no single blocker.
    board.singleBlocker = [](int kind) {
        return kind == 'B' || kind == 'C' ? std::optional(99 + 'B' - kind) : std::nullopt;
    };
    return board;
}

// Tiles count from 1, so -1 for a shuffle and 0 for no tile cannot be mistaken for one.
int Move(const BoardSight& board, MoveChoice::Shuffling shuffling = MoveChoice::Shuffling::InDanger) {
    const GamingAutoDecision decision = MoveChoice::MakeDecision(board, shuffling);
    return decision.PropItemType == PropItemType::Shuffle ? Shuffle : decision.TargetTile.value_or(NoTile);
}

TEST(MoveChoice, FollowsTheFirstRuleThatFindsAMove) {
    struct Case {
        const char *why, *bar, *tappable;
        int move;
    };
    // Numbers run down from the left: in DDAEA they are 5 to 1, so the first A is 3. In ADDADEEEE
    // the three D are 8, 7 and 5, and the oldest is 5.
    for (const auto& [why, bar, tappable, move] : {
             Case{"completes a pair, with the first in the list", "AAD", "DDAEA", 3},
             Case{"adds to a single the kind with the most, and of that the oldest", "AD", "ADDADEEEE", 5},
             Case{"or on a tie the cheaper", "DA", "DADAE", 2},
             Case{"takes three alike, even with one slot left", "ABDEFG", "HHHA", 2},
             Case{"frees the cheaper pair before it fears the bar", "CCBBA", "AE", 99},
             Case{"but not with one slot left", "CCBBAD", "AE", Shuffle},
             Case{"shuffles at five", "AADEF", "DGG", Shuffle},
             Case{"never at four, where a single comes before two alike", "AADE", "GGD", 1},
             Case{"two alike before a new kind", "A", "EEF", 2},
             Case{"the cheapest new kind", "A", "FDE", 2},
             Case{"nothing to tap", "A", "", NoTile},
         })
        EXPECT_EQ(Move(Board(bar, tappable)), move) << why;

    // The same board shuffles above; without shuffling the single D is matched instead, and it is
    // tile 3.
    EXPECT_EQ(Move(Board("AADEF", "DGG"), MoveChoice::Shuffling::Never), 3);
}

}  // namespace
}  // namespace keepsake

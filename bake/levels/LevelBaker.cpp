#include "bake/levels/LevelBaker.h"

#include <fmt/format.h>

#include "bake/core/BakePlan.h"

namespace keepsake::bake {
namespace {

// The tutorial deals a fixed list of tiles onto the first board and points at three of them, counted from 1.
constexpr int TutorialLevel = 1;
constexpr size_t TutorialTileCount = 24;
constexpr size_t TutorialTaps[] = {19, 20, 21};

std::string SourceOf(int level) {
    return fmt::format("levels/Level_{}.txt", level);
}

void CheckTutorial(const Board& board, const std::string& file) {
    if (board.Tiles().size() != TutorialTileCount)
        throw BakeError(file, 0, fmt::format("the tutorial needs exactly {} tiles", TutorialTileCount));
    for (const size_t number : TutorialTaps) {
        if (board.IsCovered(board.Tiles().at(number - 1)))
            throw BakeError(file, 0, fmt::format("the tutorial points at tile {}, which is covered", number));
    }
}

}  // namespace

std::map<int, Board> ReadBoards(const BakePlan& plan) {
    std::map<int, Board> boards;
    const auto count = static_cast<int>(plan.List("levels", ".txt").size());
    for (int level = 1; level <= count; ++level) {
        const std::string file = SourceOf(level);  // A gap in the numbers fails here.
        Board board(plan.Read(file), file);
        if (level == TutorialLevel) CheckTutorial(board, file);
        boards.emplace(level, std::move(board));
    }
    return boards;
}

void BakeLevels(BakePlan& plan) {
    for (const auto& [level, board] : ReadBoards(plan))
        plan.AddBuiltin(fmt::format("LevelConfig/Level/Level_{}.json", level), Product::Of(board.ToJson(level)));
}

}  // namespace keepsake::bake

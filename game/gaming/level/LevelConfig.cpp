/*
 * Reads level files and turns the run lengths of their layers into cell numbers. `Load` does not
 * check the layers; that happens in `TileCells`, whenever the tiles are asked for.
 */
#include "game/gaming/level/LevelConfig.h"

#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace keepsake {

namespace {

// Far beyond what fits on a screen. It keeps a damaged file from asking for millions of tiles.
constexpr int MaxLayerSide = 100;

}  // namespace

void LevelLayer::Fields(JsonFields& json) {
    json("c", c)("h", h)("w", w);
}

std::optional<std::vector<int>> LevelLayer::TileCells() const {
    // Checked before the sides are multiplied, so `h * w` is at most 10000 and cannot overflow.
    if (h < 0 || w < 0 || h > MaxLayerSide || w > MaxLayerSide) return std::nullopt;
    std::vector<int> cells;
    int next = 0;
    bool isTile = false;
    for (const int run : c) {
        // With 6 cells and 5 already passed, a run of 2 does not fit. A negative run of empty
        // cells adds nothing.
        if (run > h * w - next || (isTile && run < 0)) return std::nullopt;
        // For 2 rows of 3 cells, the runs 1, 2, 2, 1 give the cells 1, 2 and 5. A layer that
        // begins with a tile needs a first run of 0.
        for (int i = 0; i < run; ++i, ++next)
            if (isTile) cells.push_back(next);
        isTile = !isTile;
    }
    return cells;
}

std::optional<LevelConfig> LevelConfig::Load(int level) {
    const std::string name = Format("LevelConfig/Level/Level_{0}.json", level);
    const std::optional<std::string> text = ReadFile(Folders::Current().Builtin() / name);
    if (!text) return std::nullopt;
    try {
        return FromJson<LevelConfig>(*text);
    } catch (const JsonError& error) {
        Log::Error(Format("{0}: {1}", name, error.what()));
        return std::nullopt;
    }
}

void LevelConfig::Fields(JsonFields& json) {
    json("Level", Level)("ChapterId", ChapterId)("Difficulty", Difficulty);
    json("Block", Block)("GiftNum", GiftNum)("Layout", Layout);
}

std::optional<int> LevelConfig::CalculateCardNumFromConfig() const {
    // Counted from the runs alone, without looking at `Block`.
    int count = 0;
    for (const LevelLayer& layer : Layout) {
        const auto cells = layer.TileCells();
        if (!cells) return std::nullopt;
        count += static_cast<int>(cells->size());
    }
    return count;
}

}  // namespace keepsake

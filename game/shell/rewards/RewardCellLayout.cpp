/*
 * Places the reward cells by a pattern chosen from their number, then sets the banner and button
 * by the highest and lowest cell centres. Coordinates are relative to the parent's centre, with y
 * growing upwards. The cells must already be in place when there are more than ten, because their
 * own positions then decide how far the banner and button move.
 */
#include "game/shell/rewards/RewardCellLayout.h"

#include "engine/motion/Tweens.h"

namespace keepsake {

namespace {

constexpr float LoneCellScale = 1.3f;
constexpr float PopSeconds = 0.3f;
constexpr float PopStagger = 0.06f;
/// From the centre of the outermost cells.
constexpr float BannerDistance = 185, ButtonDistance = 180;
/// How far the banner and the button stay apart for a few cells.
constexpr float LeastReach = 80;

/// Empty for more than ten, which stay where the template is.
std::vector<Vec2> CellPositions(size_t count, Vec2 cell) {
    // Only the patterns for two and three cells follow the cell size; from four on the coordinates
    // are fixed.
    const Vec2 half = cell * 0.5f;
    // clang-format off
    switch (count) {
        case 1: return {{0, 0}};
        case 2: return {{-half.x, 0}, {half.x, 0}};
        case 3: return {{0, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
        case 4: return {{-150, 100}, {150, 100}, {-150, -150}, {150, -150}};
        case 5: return {{-110, 100}, {110, 100}, {-220, -150}, {0, -150}, {220, -150}};
        case 6: return {{-220, 100}, {0, 100}, {220, 100}, {-220, -150}, {0, -150}, {220, -150}};
        case 7: return {{0, 320}, {-220, 100}, {0, 100}, {220, 100}, {-220, -150}, {0, -150}, {220, -150}};
        case 8: return {{-180, 360}, {180, 360}, {-180, 110}, {180, 110},
                        {-180, -140}, {180, -140}, {-180, -390}, {180, -390}};
        case 9: return {{-180, 360}, {180, 360}, {-180, 110}, {0, 0}, {180, 110},
                        {-180, -140}, {180, -140}, {-180, -390}, {180, -390}};
        case 10: return {{-180, 360}, {180, 360}, {-180, 110}, {0, 240}, {180, 110},
                         {-180, -140}, {180, -140}, {-180, -390}, {0, -280}, {180, -390}};
        default: return {};
    }
    // clang-format on
}

}  // namespace

void PresentRewardCells(const std::vector<Ref<Node>>& cells, Node& banner, Node& button) {
    // An empty list has no front cell to measure, so it passes a zero size and gets no positions.
    const std::vector<Vec2> positions = CellPositions(cells.size(), cells.empty() ? Vec2(0) : cells.front()->Size());
    float top = LeastReach, bottom = -LeastReach;
    for (size_t i = 0; i < cells.size(); ++i) {
        Node& cell = *cells[i];
        if (i < positions.size()) cell.SetPosition(positions[i]);
        top = std::max(top, cell.Position().y);
        bottom = std::min(bottom, cell.Position().y);

        cell.SetScale(0);
        // The delay grows by 0.06 seconds a cell, so the tenth starts at 0.54 and ends at 0.84.
        Tweens::Scale(cell, cells.size() == 1 ? LoneCellScale : 1, PopSeconds)
            .SetDelay(i * PopStagger)
            .SetEase(Ease::OutBack)
            .SetUnscaled();
    }
    // One cell leaves top at 80 and the banner at 265; a top row at 360 puts it at 545.
    banner.SetPosition({0, top + BannerDistance});
    button.SetPosition({0, bottom - ButtonDistance});
}

}  // namespace keepsake

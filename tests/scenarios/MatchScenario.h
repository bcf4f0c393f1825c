/*
 * Starts a whole game from saved settings and lets a test speak of tiles as letters. The setup
 * goes into the game, the player acts on that game, and the static helpers read the live
 * components through GameEntry. Enter has to come before anything that reads the board. Send hands
 * tiles straight to the board and returns, while Collect also waits for things to come to rest.
 */
#pragma once

#include <set>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/enums/UIFormId.h"
#include "game/gaming/board/GamingCollectionBar.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"
#include "tests/driver/MatchPlayer.h"
#include "tests/game/TestGame.h"

namespace keepsake {

/// A player who is past the tutorials and has some of every booster.
class MatchScenario : public testing::Test {
protected:
    static constexpr int BoostersOwned = 3;

    static GameSetup Veteran(const std::vector<GameSetup::Setting>& more = {}) {
        GameSetup setup;
        setup.settings = {{Constant::Setting::GuideCurStepSaveKey, 5},
                          {Format(Constant::Setting::GirlsStoryOpeningPlayedKey, 1, 1), true}};
        for (int type = 1; type <= 4; ++type) {
            setup.settings.push_back({Format(Constant::Setting::PropItemUnlockKey, type), true});
            setup.settings.push_back({Format(Constant::Setting::PropItemDataKey, type), BoostersOwned});
        }
        // These follow the defaults, so a key given in both stands in the list twice, with the
        // caller's value last.
        setup.settings.insert(setup.settings.end(), more.begin(), more.end());
        return setup;
    }

    explicit MatchScenario(const GameSetup& setup = Veteran()) : game(setup) {}

    static GamingComponent& Match() { return *GameEntry::Gaming; }
    static GamingTileManager& Board() { return *Match().Board(); }
    static int Owned(PropItemType type) { return GameEntry::PropItem->GetPropItemData(type).itemCount; }

    /// A grade of the first story. The first has three kinds of tiles, the third five.
    void Enter(int grade = 3) {
        // The grade is the middle argument, between the girl and the story.
        GameEntry::Level->EnterLevel(1, grade, 1);
        player.AwaitBoard();
    }

    /// Sends tiles to the bar all in one frame, covered or not. 'A' is the lowest kind on the board.
    static void Send(std::string_view letters) {
        for (const char letter : letters) {
            // Read anew for each letter, because the tile collected before may have left the
            // table.
            const TileList table = Board().GetTableTile();
            const auto tile = std::ranges::find(table, letter, [](const auto& one) { return LetterOf(one->TileId()); });
            // With no tile of that letter, find gives the end, the index equals the size, and at()
            // throws.
            Board().CollectTile(*table.at(tile - table.begin()));
        }
    }
    void Collect(std::string_view letters) {
        Send(letters);
        player.AwaitRest();
    }

    // The letter is a rank, not an id: with kinds 4, 7 and 9 in use, 7 has one lower kind and
    // becomes 'B'. The set counts a kind once, however many tiles it has.
    static char LetterOf(int kind) {
        std::set<int> lower;
        for (const auto& tile : Board().UseTiles())
            if (tile->TileId() < kind) lower.insert(tile->TileId());
        return static_cast<char>('A' + lower.size());
    }
    static std::string Bar() {
        std::string letters;
        for (const TileInfo& tile : TileInfo::Bar()) letters += LetterOf(tile.kind);
        return letters;
    }
    static std::vector<TileInfo> TilesIn(GamingTileState state) {
        std::vector<TileInfo> tiles = TileInfo::Board();
        std::erase_if(tiles, [&](const TileInfo& tile) { return tile.state != state; });
        return tiles;
    }

    // Declared before player, which is built from it.
    TestGame game;
    MatchPlayer player{game};
};

}  // namespace keepsake

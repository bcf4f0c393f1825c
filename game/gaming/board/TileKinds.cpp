/*
 * Decides which gifts a board shows, as a list with one entry for each three tiles.
 * ChooseTileKinds checks the level's numbers, then returns the fixed tutorial list or lets
 * DrawKinds take the player's gifts, split them by quality and fill the list through
 * GenerateCardTypes. An empty list means that no board can be built.
 */
#include "game/gaming/board/TileKinds.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/gaming/match/AutoPlayHooks.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

namespace {

// Eight entries make 24 tiles. A kind may repeat: 1 stands here three times and so gets nine
// tiles.
constexpr std::array GuideTileTypes{1, 2, 3, 2, 1, 2, 3, 1};
constexpr int GoldenRounds = 3;

std::vector<int> PlayList(int giftNum) {
    const auto& unlocked = GameEntry::Gift->GetUnlockGifts();
    // With fewer gifts unlocked than the level asks for, all of them are used.
    if (std::ssize(unlocked) >= giftNum) return GameEntry::Gift->GetPlayGiftIDList(giftNum);
    std::vector<int> ids;
    for (const GiftData* gift : unlocked) ids.push_back(gift->Id);
    return ids;
}

std::vector<int> DrawKinds(int giftNum, size_t count) {
    const std::vector<int> playList = PlayList(giftNum);
    if (AutoPlayHooks* player = GameEntry::Gaming->AutoPlayer()) player->LogPlayGiftIDList(playList);

    std::vector<int> golden, normal;
    for (const int id : playList)
        (GameEntry::Gift->GetGiftQuality(id) == GiftData::GoldenQuality ? golden : normal).push_back(id);
    std::vector<int> kinds = GenerateCardTypes(std::move(golden), std::move(normal), count);
    if (kinds.size() == count) return kinds;
    Log::Error(Format("The player's {0} gifts cannot fill a board of {1} kinds.", playList.size(), count));
    return {};
}

}  // namespace

std::vector<int> ChooseTileKinds(const LevelConfig& config, int level) {
    const bool isTutorial = level == TutorialLevel;
    const int tiles = isTutorial ? static_cast<int>(GuideTileTypes.size()) * TilesPerKind : config.Block;
    // The layers must hold exactly as many cells as there are tiles, and the tiles must divide
    // into threes: 90 give 30 kinds, 91 are refused.
    if (config.CalculateCardNumFromConfig() != tiles || tiles % TilesPerKind != 0) {
        Log::Error(
            "Invalid configuration: CardNum does not equal the sum of values at even positions in each layer "
            "configuration");
        return {};
    }
    if (isTutorial) return {GuideTileTypes.begin(), GuideTileTypes.end()};
    return DrawKinds(config.GiftNum, tiles / TilesPerKind);
}

std::vector<int> GenerateCardTypes(std::vector<int> golden, std::vector<int> normal, size_t count) {
    std::vector<int> kinds;
    const auto addRound = [&](std::vector<int>& gifts) {
        Random::Shuffle(gifts);
        kinds.insert(kinds.end(), gifts.begin(), gifts.end());
    };
    // Two golden and five normal gifts for 12 kinds: the golden rounds give 6, two normal rounds
    // raise that to 16, and the cut below drops the last 4.
    for (int round = 0; round < GoldenRounds; ++round) addRound(golden);
    while (kinds.size() < count && !normal.empty()) addRound(normal);
    if (kinds.size() > count) kinds.resize(count);
    return kinds;
}

}  // namespace keepsake

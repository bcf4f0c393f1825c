/*
 * Plays through all grades in the order of their boards with a simulated player who gets nothing
 * but free gifts and level gold. Before each grade CheckProgression compares the player's level,
 * gift strength and gift count with what the grade and its board ask; afterwards the player earns
 * the grade's experience. FrugalPlayer carries the state from grade to grade, so the order of the
 * loop decides the result.
 */
#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "bake/levels/LevelBaker.h"
#include "bake/tables/TableRules.h"
#include "bake/tables/TableSources.h"
#include "game/data/enums/StoryEnums.h"

namespace keepsake::bake {
namespace {

constexpr int EarlyGiftLevel = 3;
constexpr int LateGiftLevel = 8;

/// A threshold may count on combos for this much; a steady player's average bonus is about twice that.
constexpr double ComboAllowance = 1.25;

/// Someone who wins every grade at the first attempt, has only the gifts that come by themselves, and spends the free
/// level rewards on the weakest of them.
class FrugalPlayer {
public:
    // Earning nothing still takes the gifts that are free from the start and any level that needs
    // no experience.
    explicit FrugalPlayer(const TableSources& tables) : _tables(tables) { Earn(0); }

    int Level() const { return _level; }
    int GiftCount() const { return static_cast<int>(_gifts.size()); }

    // The mean Value of the gifts owned, each at its current step. A new weak gift can therefore
    // lower it.
    double Power() const {
        double total = 0;
        for (const auto& [id, gift] : _gifts) total += gift.Step().Value;
        return total / GiftCount();
    }

    // Levels come first, because they bring the gold and open the gifts; the new gifts come before
    // the spending, so that they compete for it.
    void Earn(int experience) {
        _experience += experience;
        for (const auto& level : _tables.Get<CorvaneExpInfo>()) {
            // Levels already reached are skipped, so each pays its gold once. Rows must rise by
            // id: after a higher level, a lower one would be passed over unpaid.
            if (level.Id <= _level || level.Exp > _experience) continue;
            _level = level.Id;
            _gold += level.FreeRewardCount;
        }
        TakeFreeGifts();
        // Buys until nothing more can be afforded. With 100 gold and next costs of 40, 50 and 60
        // it pays 40 and 50 and keeps 10 for the next call.
        while (Gift* gift = WeakestAffordable()) {
            _gold -= gift->Step().Cost;
            ++gift->position;
        }
    }

private:
    struct Gift {
        std::vector<const CorvaneGiftvalueInfo*> steps;
        size_t position = 0;

        const CorvaneGiftvalueInfo& Step() const { return *steps.at(position); }
    };

    void TakeFreeGifts() {
        for (const auto& gift : _tables.Get<CorvaneGiftInfo>()) {
            const auto source = static_cast<GiftUnlockType>(gift.From);
            const bool isDue = _level >= (gift.Id == EarlyLevelGift ? EarlyGiftLevel : LateGiftLevel);
            const bool isFree = source == GiftUnlockType::None || (source == GiftUnlockType::Level && isDue);
            // An owned gift is left alone; taking it again would append its steps a second time.
            if (!isFree || _gifts.contains(gift.Id)) continue;
            // The first matching step creates the entry, so a gift without steps never enters the
            // map and Step() finds something at position 0.
            for (const auto& step : _tables.Get<CorvaneGiftvalueInfo>())
                if (step.GiftID == gift.Id) _gifts[gift.Id].steps.push_back(&step);
        }
    }

    // Gifts at their last step or too dear are passed over, so this is the weakest that can be
    // raised, not the weakest of all. On a tie the lower id wins, as the map runs by id.
    Gift* WeakestAffordable() {
        Gift* weakest = nullptr;
        for (auto& [id, gift] : _gifts) {
            // The Cost of the current step is the price of leaving it for the next.
            if (gift.position + 1 == gift.steps.size() || gift.Step().Cost > _gold) continue;
            if (!weakest || gift.Step().Value < weakest->Step().Value) weakest = &gift;
        }
        return weakest;
    }

    const TableSources& _tables;
    std::map<int, Gift> _gifts;
    int _experience = 0;
    int _level = 0;
    int _gold = 0;
};

using Grade = SourceRow<CorvaneGirlsInfo>;

// The highest of three gates: the grade's own, the girl's from her first story, and that of the
// grade's story. Gates of 2, 4 and 3 give 4.
int LevelNeeded(const Grade& grade, const SourceTable<CorvaneGirlsStageInfo>& stories) {
    int level = grade.Unlock;
    for (const auto& story : stories) {
        if (story.GirlsID != grade.GirlsID) continue;
        if (story.Story == 1) level = std::max(level, story.GirlsUnlock);
        if (story.Story == grade.Story) level = std::max(level, story.StoryUnlock);
    }
    return level;
}

/// Boards are numbered in the order in which they are meant to be played.
std::map<int, const Grade*> InPlayOrder(const SourceTable<CorvaneGirlsInfo>& grades) {
    std::map<int, const Grade*> ordered;
    std::map<int, int> lastLevelOfGirl;
    for (const Grade& grade : grades) {
        // On a repeated Level the first grade stays in the map and the second is reported and not
        // played.
        grade.Require(ordered.emplace(grade.Level, &grade).second, "another grade has the same Level");
        // The exchange stores this Level and returns the girl's previous one, 0 at first. Levels
        // 3, 7, 12 pass; 3, 7, 5 fail at 5.
        grade.Require(grade.Level > std::exchange(lastLevelOfGirl[grade.GirlsID], grade.Level),
                      "Level must rise along a character's grades");
    }
    return ordered;
}

}  // namespace

void CheckProgression(const TableSources& tables) {
    const std::map<int, Board> boards = ReadBoards(tables.Plan());
    FrugalPlayer player(tables);
    for (const auto& [level, grade] : InPlayOrder(tables.Get<CorvaneGirlsInfo>())) {
        const int needed = LevelNeeded(*grade, tables.Get<CorvaneGirlsStageInfo>());
        grade->Require(player.Level() >= needed, fmt::format("it opens at player level {}, but the grades before it "
                                                             "only lead to level {}",
                                                             needed, player.Level()));
        if (grade->Require(boards.contains(level), fmt::format("there is no board for level {}", level))) {
            const Board& board = boards.at(level);
            // Matches on the board times mean gift value times the allowance: 30 matches at power
            // 10 reach 30 * 10 * 1.25 = 375.
            const double reach =
                player.Power() * ComboAllowance * static_cast<double>(board.Tiles().size()) / Board::TilesInMatch;
            grade->Require(grade->Value.back() <= reach,
                           fmt::format("the last threshold is out of reach: its board yields about {:.0f}", reach));
            grade->Require(board.Kinds() <= player.GiftCount(),
                           fmt::format("its board deals {} kinds, but only {} gifts are free by then", board.Kinds(),
                                       player.GiftCount()));
        }
        // Paid out last, so that a grade is never judged with the help of its own reward.
        player.Earn(grade->Rewardexp);
    }
}

}  // namespace keepsake::bake

/*
 * Checks that the gifts, their upgrade steps and the places that hand them out agree with each
 * other. CheckGifts looks at each gift alone, CheckUpgrades walks the steps in table order, and
 * CheckSources gathers every gift that some table gives and compares it with the gift's From.
 * Faults are put on the row concerned through Require.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/tables/Rewards.h"
#include "bake/tables/TableRules.h"
#include "bake/tables/TableSources.h"
#include "game/data/enums/StoreEnums.h"

namespace keepsake::bake {
namespace {

constexpr int GiftCount = 36;
constexpr int GoldenQuality = 6;
constexpr int TopGrade = 5;

// The gifts that the code knows by id.
constexpr int TutorialGifts[] = {1, 2, 3};
constexpr int GiftsWithOwnSound[] = {18, 19, 20};
constexpr int FiveDayPrize = 31;

using Gifts = SourceTable<CorvaneGiftInfo>;

bool IsFrom(const CorvaneGiftInfo& gift, GiftUnlockType source) {
    return gift.From == static_cast<int>(source);
}

void CheckGifts(const Gifts& gifts) {
    gifts.RequireIdsFromOne(GiftCount);
    for (const auto& gift : gifts) {
        const bool isGolden = gift.Quality == GoldenQuality;
        gift.Require(gift.Quality >= 1 && gift.Quality <= GoldenQuality, "Quality must be 1 to 6");
        gift.Require(!isGolden || !gift.EffName.empty(), "a golden gift needs an EffName");
        if (std::ranges::count(TutorialGifts, gift.Id) > 0)
            gift.Require(IsFrom(gift, GiftUnlockType::None) && !isGolden, "a tutorial gift is a plain starter");
        if (std::ranges::count(GiftsWithOwnSound, gift.Id) > 0) gift.Require(isGolden, "this gift must be golden");
        // The progression check opens this id at level 3 and the other level gifts at level 8,
        // which only has a meaning if From is Level.
        if (gift.Id == EarlyLevelGift) gift.Require(IsFrom(gift, GiftUnlockType::Level), "this gift opens at level 3");
    }
}

// Remembers the latest step of each gift while reading the rows in order. Steps of different gifts
// may be mixed, but those of one gift must stand in rising order.
void CheckUpgrades(const SourceTable<CorvaneGiftvalueInfo>& steps, const Gifts& gifts) {
    std::map<int, const CorvaneGiftvalueInfo*> lastSteps;
    for (const auto& step : steps) {
        step.Require(gifts.Find(step.GiftID), "GiftInfo has no such gift");
        step.Require(step.Cost > 0, "Cost must be above 0");
        // A reference into the map: it is null at a gift's first step, and assigning it below
        // moves the gift on.
        const CorvaneGiftvalueInfo*& last = lastSteps[step.GiftID];
        step.Require(step.Value > (last ? last->Value : 0), "a gift's Value must rise with every step");
        // Grades 0, 0, 1, 2 pass, since a grade may have several steps; 0, 2 fails at the second
        // row, and so does a first row with grade 1.
        step.Require(last ? step.Grade == last->Grade || step.Grade == last->Grade + 1 : step.Grade == 0,
                     "a gift's grades must run from 0 without gaps");
        step.Require(!last || last->Grade < TopGrade, "grade 5 is a single step, and the last");
        last = &step;
    }
    for (const auto& gift : gifts) {
        // A gift without steps gets a null entry here and fails the next check.
        const CorvaneGiftvalueInfo* last = lastSteps[gift.Id];
        gift.Require(last && last->Grade == TopGrade, "its steps in GiftvalueInfo must reach grade 5");
    }
}

/// The gift screen sends the player to wherever `From` points, so the gift must be there and nowhere else.
void CheckSources(const TableSources& tables, const Gifts& gifts) {
    std::set<int> given;
    // Stops at the first fault, as the later checks need both a source and an existing gift.
    const auto give = [&](const SourceLine& line, int id, std::optional<GiftUnlockType> source) {
        const auto* gift = gifts.Find(id);
        if (!line.Require(source.has_value(), "no gift can be given here")) return;
        if (!line.Require(gift, fmt::format("GiftInfo has no gift {}", id))) return;
        line.Require(IsFrom(*gift, *source), fmt::format("gift {} is given here, but its From is {}", id, gift->From));
        // Counts even when From is wrong, so that the gift is not also reported as given by
        // nothing.
        given.insert(id);
    };

    // This prize is known by id, so it is credited directly, with the gift table itself as the
    // line to blame.
    give(gifts, FiveDayPrize, GiftUnlockType::FiveDayPack);
    for (const Rewards& rewards : AllRewards(tables)) {
        // Columns of unequal length are reported by the offer rules; here the shorter one sets the
        // limit.
        for (size_t i = 0; i < std::min(rewards.kinds.size(), rewards.counts.size()); ++i) {
            // For a gift the count column holds the gift's id, not an amount.
            if (rewards.kinds[i] == static_cast<int>(RewardType::Gift))
                give(rewards.line, rewards.counts[i], rewards.giftSource);
        }
    }
    for (const auto& entry : tables.Get<CorvaneTreasureBoxInfo>()) {
        if (entry.Type == static_cast<int>(TreasureBoxRewardType::Gift))
            give(entry, entry.Item.front(), GiftUnlockType::Lottery);
    }

    for (const auto& gift : gifts) {
        // These three sources have no reward row to look for, so such gifts are let through.
        const bool needsNoTable = IsFrom(gift, GiftUnlockType::None) || IsFrom(gift, GiftUnlockType::Level) ||
                                  IsFrom(gift, GiftUnlockType::LimitPack);
        gift.Require(needsNoTable || given.contains(gift.Id), "nothing gives this gift");
    }
}

}  // namespace

void CheckGiftRules(const TableSources& tables) {
    const Gifts& gifts = tables.Get<CorvaneGiftInfo>();
    CheckGifts(gifts);
    CheckUpgrades(tables.Get<CorvaneGiftvalueInfo>(), gifts);
    CheckSources(tables, gifts);
}

}  // namespace keepsake::bake

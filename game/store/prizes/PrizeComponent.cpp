/*
 * Picks what the chests give and keeps the counts behind it in the settings. Init must load the
 * pools before a draw. PrizeDraw then raises the chest's count, tries the entry promised for that
 * number, and falls back to a weighted pick; both ways filter through CanBeWon and finish in
 * HandOut, which records the win. The bonus progress is settled separately from the draws, and
 * Update runs the wait for the free bronze draw.
 */
#include "game/store/prizes/PrizeComponent.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/Constant.h"
#include "game/data/events/StoreEvents.h"
#include "game/data/rows/StoreRows.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/DayValue.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {
namespace {

using namespace Constant::Prize;

constexpr float SecondsPerTick = 60;
constexpr std::string_view VideoKeysSeparator = ">>&";

std::string_view NameOf(PrizeType chest) {
    return chest == PrizeType::Bronze ? "Bronze" : chest == PrizeType::Silver ? "Silver" : "Gold";
}

// Saves the raised count and returns it; at the largest int it stays there instead of wrapping.
int Increment(std::string_view key) {
    const int count = SaturatingAdd(GameEntry::Setting->GetCount(key), 1);
    GameEntry::Setting->SetInt(key, count);
    return count;
}

}  // namespace

KEEPSAKE_SCRIPT(PrizeComponent);

// Item1 and Item2 are the names in the saved record, so renaming them would cut off the wins
// already stored.
void PrizeComponent::WonEntry::Fields(JsonFields& json) {
    json("Item1", id)("Item2", type);
}

// Clearing first keeps a second call from doubling the pools. Rows keep their table order within a
// chest, which decides between two entries promised for the same draw.
void PrizeComponent::Init() {
    _prizeDic.clear();
    for (const CorvaneTreasureBoxInfo& row : GameEntry::DataTable->GetTable<CorvaneTreasureBoxInfo>()) {
        const PrizeInfo entry = PrizeInfo::FromRow(row);
        _prizeDic[entry.PrizeType].push_back(entry);
    }
    LoadRecord();
    _freeDrawReckOnCount = GameEntry::Setting->GetCount(FreeDrawReckOnCount, FreeDrawReckOnAllowCount);
}

void PrizeComponent::LoadRecord() {
    _prizeRecord.clear();
    // A damaged record leaves _prizeRecord empty instead of stopping Init. A gift won earlier is
    // then ruled out only by being unlocked.
    try {
        if (auto record = GameEntry::Setting->GetObject<std::vector<WonEntry>>(PrizeRecord))
            _prizeRecord = std::move(*record);
    } catch (const JsonError& error) {
        Log::Warning(Format("The setting {0} is damaged and is ignored: {1}", PrizeRecord, error.what()));
    }
}

const std::vector<PrizeInfo>* PrizeComponent::GetPrizeInfoByBoxID(PrizeType chest) const {
    const auto pool = _prizeDic.find(chest);
    return pool == _prizeDic.end() ? nullptr : &pool->second;
}

// Counting comes first, so a chest's first draw is number 1 and can meet a Guarantee of 1. The
// chest must have rows, as the pools are read with at(), which throws for a missing one.
PrizeReward PrizeComponent::PrizeDraw(PrizeType chest) {
    const int drawNumber = CountDraw(chest);
    if (const auto promised = DrawGuarantee(chest, drawNumber)) return *promised;
    return DrawByWeight(chest, drawNumber).value_or(PrizeReward{});
}

int PrizeComponent::CountDraw(PrizeType chest) {
    const int total = Increment(Format(PrizeDrawCount, chest));
    GameEntry::Setting->SetInt(Format(PrizeDrawBDCount, chest), total);
    return total;
}

std::optional<PrizeReward> PrizeComponent::DrawGuarantee(PrizeType chest, int drawNumber) {
    for (const PrizeInfo& entry : _prizeDic.at(chest)) {
        // Guarantee is compared with the chest's running total, so 10 means the tenth draw and not
        // every tenth. If the entry cannot be won by then, the promise lapses and the draw is a
        // weighted pick.
        if (entry.Guarantee < 1 || entry.Guarantee != drawNumber || !CanBeWon(entry)) continue;
        GameEntry::Setting->SetInt(Format(PrizeDrawBDCount, chest), 0);
        const PrizeReward reward = HandOut(entry);
        CorvaneDebug::LogD(
            "Guaranteed reward PrizeId={0} Type={1} Item={2} Number={3}, finalReward={4}, rewardValue={5}, "
            "drawCount={6}",
            entry.Id, entry.Type, entry.RawItemId, entry.RawNumber, reward.type, reward.count, drawNumber);
        return reward;
    }
    return std::nullopt;
}

// Each candidate stores the sum of the weights up to and including its own. Weights 50, 30 and 20
// give 50, 80 and 100: a roll of 49 takes the first entry, and a roll of 50 passes it and takes
// the second. An entry of weight 0 adds no span and is never taken. With no candidates the result
// is empty.
std::optional<PrizeReward> PrizeComponent::DrawByWeight(PrizeType chest, int drawNumber) {
    struct Candidate {
        const PrizeInfo& entry;
        int weightSoFar;
    };
    std::vector<Candidate> candidates;
    int total = 0;
    for (const PrizeInfo& entry : _prizeDic.at(chest)) {
        if (!entry.CanBePickedAt(drawNumber) || !CanBeWon(entry)) continue;
        // Saturating keeps the sums from wrapping to negative, which would break their rising
        // order.
        total = SaturatingAdd(total, entry.Probability);
        candidates.push_back({entry, total});
    }

    const int roll = Random::Range(0, total);
    for (const auto& [entry, weightSoFar] : candidates) {
        if (weightSoFar <= roll) continue;
        const PrizeReward reward = HandOut(entry);
        CorvaneDebug::LogD(
            "{0} prize pool {1} received Type={2} Item={3} Number={4}, finalReward={5}, rewardValue={6}, "
            "poolCount={7}, weightRatio={8}/{9}, drawCount={10}, randomValue={11}",
            NameOf(chest), entry.Id, entry.Type, entry.RawItemId, entry.RawNumber, reward.type, reward.count,
            candidates.size(), entry.Probability, total, drawNumber, roll);
        return reward;
    }
    return std::nullopt;
}

// An entry that does not resolve is left out here, before its weight counts, and this is what lets
// HandOut take the value unchecked.
bool PrizeComponent::CanBeWon(const PrizeInfo& entry) const {
    return !CheckPrizeGiftIsDraw(entry) && entry.Resolve();
}

// Only gifts are limited to one win; other types can come again. A gift is out if it is unlocked
// by whatever means, or if this pool entry is in the record.
bool PrizeComponent::CheckPrizeGiftIsDraw(const PrizeInfo& entry) const {
    if (entry.Type != TreasureBoxRewardType::Gift) return false;
    return GameEntry::Gift->GetGiftIsUnLock(entry.RawItemId) ||
           std::ranges::find(_prizeRecord, WonEntry{entry.Id, entry.Type}) != _prizeRecord.end();
}

// Call it only for an entry that passed CanBeWon, since value() throws on an empty result. The win
// is saved at once, so the next draw of a series already sees it.
PrizeReward PrizeComponent::HandOut(const PrizeInfo& entry) {
    _prizeRecord.push_back({entry.Id, entry.Type});
    GameEntry::Setting->SetObject(PrizeRecord, _prizeRecord);
    if (entry.Type == TreasureBoxRewardType::Gift) Increment(DrawGiftNumKey);
    return entry.Resolve().value();
}

std::optional<PrizeReward> PrizeComponent::TryGetAccumulateRewardConfig(PrizeType chest) {
    switch (chest) {
        case PrizeType::Bronze: return PrizeReward{RewardType::Gold, 10};
        case PrizeType::Silver: return PrizeReward{RewardType::Gold, 30};
        case PrizeType::Gold: return PrizeReward{RewardType::Gold, 50};
    }
    return std::nullopt;
}

int PrizeComponent::GetPrizeAccumulateRewardProgress(PrizeType chest) const {
    const int stored = GameEntry::Setting->GetCount(Format(PrizeAccumulateRewardProgress, chest));
    // Caps a stored value that is too high, so the progress shown never reaches the full count.
    return std::min(stored, PrizeAccumulateRewardNeedCount - 1);
}

// Progress carries over between calls. With ten needed, 7 stored and 10 added make 17: one bonus,
// and 7 is stored again. With 5 stored and 20 added, silver's 30 is paid twice, as 60, and 5
// remains.
std::optional<PrizeReward> PrizeComponent::SettlePrizeAccumulateReward(PrizeType chest, int addCount) {
    if (addCount <= 0) return std::nullopt;
    const int draws = SaturatingAdd(GetPrizeAccumulateRewardProgress(chest), addCount);
    GameEntry::Setting->SetInt(Format(PrizeAccumulateRewardProgress, chest), draws % PrizeAccumulateRewardNeedCount);

    const int bonuses = draws / PrizeAccumulateRewardNeedCount;
    const std::optional<PrizeReward> bonus = TryGetAccumulateRewardConfig(chest);
    if (bonuses == 0 || !bonus) return std::nullopt;
    return PrizeReward{bonus->type, SaturatingMultiply(bonus->count, bonuses)};
}

// Does nothing before Init or once the wait is over. Frame time gathers in memory and the setting
// is written only when a minute has passed, not every frame.
void PrizeComponent::Update() {
    if (!_freeDrawReckOnCount || *_freeDrawReckOnCount >= FreeDrawReckOnAllowCount) return;
    if (_reckOnTime <= SecondsPerTick) {
        _reckOnTime += Clock::Delta();
        return;
    }
    _reckOnTime = 0;
    SetFreeDrawReckOnCount(*_freeDrawReckOnCount + 1);
    if (CheckBronzeFreeDraw()) GameEntry::Event->Fire(ShopPrizeDrawEventArgs{});
}

// Needs network time, a day not yet used and a finished wait. Before Init the empty count compares
// as less than any number, so the answer is false.
bool PrizeComponent::CheckBronzeFreeDraw() const {
    return GameEntry::Time->IsNetTime() && GameEntry::Setting->GetString(BronzeToDayKey) != DayValue::Today() &&
           _freeDrawReckOnCount >= FreeDrawReckOnAllowCount;
}

// Restarts the wait as well as marking the day, so a draw taken just before midnight does not free
// another just after it.
void PrizeComponent::SetBronzeFreeDraw() {
    SetFreeDrawReckOnCount(0);
    GameEntry::Setting->SetString(BronzeToDayKey, DayValue::Today());
}

// Keeps the count in memory and the saved one in step; Update and CheckBronzeFreeDraw read only
// the one in memory.
void PrizeComponent::SetFreeDrawReckOnCount(int minutes) {
    _freeDrawReckOnCount = minutes;
    GameEntry::Setting->SetInt(FreeDrawReckOnCount, minutes);
}

int PrizeComponent::GetBronzeADDrawCount() const {
    return DayValue::ReadCount(BronzeDailyDrawCountKey);
}

void PrizeComponent::AddBronzeADDrawCount() {
    DayValue::Write(BronzeDailyDrawCountKey, SaturatingAdd(GetBronzeADDrawCount(), 1), VideoKeysSeparator);
}

}  // namespace keepsake

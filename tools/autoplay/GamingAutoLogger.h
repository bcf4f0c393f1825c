#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "game/data/enums/EconomyEnums.h"
#include "game/gaming/match/AutoPlayHooks.h"
#include "tools/autoplay/LevelRecord.h"

namespace keepsake {

struct GiftUpgradeRecord;

/// The automatic player's record, for balancing: one JSON object a line, with "event", "content" and "time". Its
/// Chinese names are its format. Lines are built as text, because the reward line holds one name twice.
///
/// They are written in batches: when enough are pending, after a round's end, an upgrade or a reward, and at quit. A
/// batch that cannot be written is dropped, with an error in the engine's log.
class GamingAutoLogger final : public Object {
public:
    static constexpr size_t FlushCount = 30;

    static GamingAutoLogger& Shared();
    /// "GamingAuto/gaming_auto.jsonl" in the home folder.
    static Path LogPath();

    GamingAutoLogger();

    void LogRoundStartDetail(std::string_view startMode, std::string_view startReason, const LevelRecord& level);
    void LogRoundEndDetail(std::string_view result, std::string_view failureReason, float progress,
                           const LevelRecord& level);
    void LogProp(PropItemType type, std::string_view reason);
    void LogUpgradeDetail(const GiftUpgradeRecord& upgrade);
    /// Known names, such as "auto_start", are written in Chinese.
    void LogState(std::string_view event, std::string_view reason);

    void LogRouteChange();
    void LogReward(const AutoPlayHooks::Reward& reward);
    void LogCombine(int giftId, int giftValue, float comboAdd, float curGiftValue);
    /// Writes nothing by itself: the lines of the round show them.
    void LogPlayGiftIDList(std::vector<int> giftIds) { _playGiftIds = std::move(giftIds); }

    void Flush();

private:
    void Write(std::string_view event, const std::string& content);
    std::string BuildFailureSummary() const;

    std::vector<std::string> _pendingLines;
    std::vector<int> _playGiftIds;
    std::map<int, OrderedMap<std::string, int>> _levelFailureCounts;
    bool _isFailing = false;  // Keeps an unwritable file to one error.
};

}  // namespace keepsake

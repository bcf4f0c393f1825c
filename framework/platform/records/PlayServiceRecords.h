/*
 * Describes the JSON answers about leaderboards and saved games as plain structs, each with a
 * `Fields` that pairs its members with their JSON names. Answers that carry a callback name derive
 * from `NamedReply` and share one flat object with its two members. Score results and snapshot
 * data derive straight from the model base and have no callback name.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/platform/CorvaneModelBase.h"

// What the phone side answers about leaderboards and saved games. What a "status" means is its own affair.
namespace keepsake {

namespace CorvaneGPConstant::LeaderboardVariant {
// Each text is its constant's name with the first underscore turned into a dot. The first three
// say how far back the scores go, the other two whose scores they are.
inline constexpr char TimeSpan_TIME_SPAN_DAILY[] = "TimeSpan.TIME_SPAN_DAILY";
inline constexpr char TimeSpan_TIME_SPAN_WEEKLY[] = "TimeSpan.TIME_SPAN_WEEKLY";
inline constexpr char TimeSpan_TIME_SPAN_ALL_TIME[] = "TimeSpan.TIME_SPAN_ALL_TIME";
inline constexpr char CollectionType_COLLECTION_PUBLIC[] = "CollectionType.COLLECTION_PUBLIC";
inline constexpr char CollectionType_COLLECTION_FRIENDS[] = "CollectionType.COLLECTION_FRIENDS";
}  // namespace CorvaneGPConstant::LeaderboardVariant

/// The answer to a request that named its reply.
struct NamedReply : CorvaneModelBase {
    int status = 0;
    std::string callBackName;

    // A `Fields` in a derived struct hides this one, so it has to call it by name, or the status
    // and callback name would be left out of the JSON.
    void Fields(JsonFields& json) { json("status", status)("callBackName", callBackName); }
};

// Rank and score come twice: as numbers to compare and sort by, and as display texts ready to be
// shown.
struct CorvaneLeaderboardScore : NamedReply {
    std::string playerId, displayRank, displayScore, scoreTag, scoreHolderDisplayName;
    int64_t rank = 0, rawScore = 0, timestampMillis = 0;

    void Fields(JsonFields& json) {
        NamedReply::Fields(json);
        json("playerId", playerId)("displayRank", displayRank)("displayScore", displayScore)("rank", rank);
        json("rawScore", rawScore)("scoreTag", scoreTag)("timestampMillis", timestampMillis);
        json("scoreHolderDisplayName", scoreHolderDisplayName);
    }
};

struct CorvaneLeaderboardScores : NamedReply {
    std::string leaderboardDisplayName;
    // The elements are named replies too, so each has a status and callback name apart from those
    // of the list.
    std::vector<CorvaneLeaderboardScore> scores;

    void Fields(JsonFields& json) {
        NamedReply::Fields(json);
        json("leaderboardDisplayName", leaderboardDisplayName)("scores", scores);
    }
};

struct CorvanePlayerIconData : NamedReply {
    /// A picture, in Base64.
    std::string playerIcon;
    std::string playerId;

    void Fields(JsonFields& json) {
        NamedReply::Fields(json);
        json("playerIcon", playerIcon)("playerId", playerId);
    }
};

struct CorvaneScoreResult : CorvaneModelBase {
    std::string formattedScore, scoreTag;
    bool newBest = false;
    int64_t rawScore = 0;

    void Fields(JsonFields& json) {
        json("formattedScore", formattedScore)("newBest", newBest)("rawScore", rawScore)("scoreTag", scoreTag);
    }
};

struct CorvaneScoreSubmissionDataResult : NamedReply {
    std::string leaderboardId, playerId;
    // One for each time span a leaderboard keeps. An empty one means that there is no result for
    // that span, which is not the same as a result with a `rawScore` of 0.
    std::optional<CorvaneScoreResult> scoreResultDaily, scoreResultWeekly, scoreResultAllTime;

    void Fields(JsonFields& json) {
        NamedReply::Fields(json);
        json("leaderboardId", leaderboardId)("playerId", playerId)("scoreResultDaily", scoreResultDaily);
        json("scoreResultWeekly", scoreResultWeekly)("scoreResultAllTime", scoreResultAllTime);
    }
};

// One saved game, or two versions of it when `isConflict` is set. The members with "conflict" in
// their names then describe the second version, and `conflictId` names the conflict itself.
struct CorvaneSnapshotData : CorvaneModelBase {
    int status = 0;
    bool isConflict = false;
    std::string playerId, snapshotData, conflictCorvaneSnapshotData, conflictId, saveName;
    int64_t snapshotSaveTime = 0, conflictSnapshotSaveTime = 0;

    void Fields(JsonFields& json) {
        json("status", status)("isConflict", isConflict)("playerId", playerId)("snapshotData", snapshotData);
        json("conflictCorvaneSnapshotData", conflictCorvaneSnapshotData)("conflictId", conflictId);
        json("saveName", saveName)("snapshotSaveTime", snapshotSaveTime);
        json("conflictSnapshotSaveTime", conflictSnapshotSaveTime);
    }
};

// The list is wrapped in an object with a single member, so its JSON is not a bare array.
struct CorvaneSnapshotDataList : CorvaneModelBase {
    std::vector<CorvaneSnapshotData> snapshotDatas;

    void Fields(JsonFields& json) { json("snapshotDatas", snapshotDatas); }
};

// Unlike `CorvaneSnapshotData`, this one has a callback name, and of the save it holds the data
// alone.
struct CorvaneSnapshotResult : NamedReply {
    std::string snapshotData;

    void Fields(JsonFields& json) {
        NamedReply::Fields(json);
        json("snapshotData", snapshotData);
    }
};

}  // namespace keepsake

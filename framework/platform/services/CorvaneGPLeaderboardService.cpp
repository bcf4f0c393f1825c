/*
 * Passes leaderboard requests on to the platform facade and turns the JSON text of each reply into
 * a record before the caller's callback sees it. A reply that does not parse throws in that step,
 * so the callback is not run for it. Pictures take one step more: the record is also kept in a map
 * by player, which later lookups read without asking the phone.
 */
#include "framework/platform/services/CorvaneGPLeaderboardService.h"

#include "engine/core/Base64.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/services/ParsedReply.h"

namespace keepsake {

void CorvaneGPLeaderboardService::LoadTopScores(int type, Text timeSpan, Text collection, int maxResults,
                                                bool forceReload, Callback<const CorvaneLeaderboardScores&> callback) {
    CorvaneGameEntryBase::Platform->LoadTopScores(type, timeSpan, collection, maxResults, forceReload,
                                                  ParsedReply(std::move(callback)));
}

void CorvaneGPLeaderboardService::LoadPlayerCenteredScores(int type, Text timeSpan, Text collection, int maxResults,
                                                           bool forceReload,
                                                           Callback<const CorvaneLeaderboardScores&> callback) {
    CorvaneGameEntryBase::Platform->LoadPlayerCenteredScores(type, timeSpan, collection, maxResults, forceReload,
                                                             ParsedReply(std::move(callback)));
}

void CorvaneGPLeaderboardService::LoadCurrentPlayerScore(int type, Text timeSpan, Text collection,
                                                         Callback<const CorvaneLeaderboardScore&> callback) {
    CorvaneGameEntryBase::Platform->LoadCurrentPlayerScore(type, timeSpan, collection,
                                                           ParsedReply(std::move(callback)));
}

void CorvaneGPLeaderboardService::SubmitScoreByCallBack(int type, int64_t score,
                                                        Callback<const CorvaneScoreSubmissionDataResult&> callback) {
    CorvaneGameEntryBase::Platform->SubmitScoreByCallBack(type, score, ParsedReply(std::move(callback)));
}

void CorvaneGPLeaderboardService::GetLeaderboardPlayIcon(Text playerId,
                                                         Callback<const CorvanePlayerIconData&> callback) {
    // Written out instead of using ParsedReply, because the record is needed twice, for the
    // callback and for the map.
    const auto onReply = [this, callback](std::string_view json) {
        const auto icon = ParseReply<CorvanePlayerIconData>(json);
        callback(icon);
        // The key is the id in the reply, not the one asked for. A reply without a picture changes
        // nothing, so an earlier picture of that player stays.
        if (!icon.playerIcon.empty()) SetCorvanePlayerIconData(icon);
    };
    CorvaneGameEntryBase::Platform->GetLeaderboardPlayIcon(playerId, {this, onReply});
}

// The pointer leads into the map, whose entries stay in place when others are added. A newer
// picture of the same player overwrites the record it points to.
const CorvanePlayerIconData* CorvaneGPLeaderboardService::GetCorvanePlayerIconData(const std::string& playerId) const {
    const auto icon = _playerIcons.find(playerId);
    return icon == _playerIcons.end() ? nullptr : &icon->second;
}

TexturePtr CorvaneGPLeaderboardService::Base64StringToTexture(Text base64) {
    return Texture::FromEncoded(FromBase64(base64));
}

}  // namespace keepsake

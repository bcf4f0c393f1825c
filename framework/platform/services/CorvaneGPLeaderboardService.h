#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "engine/render/Texture.h"
#include "framework/foundation/CorvaneInstance.h"
#include "framework/platform/records/PlayServiceRecords.h"

namespace keepsake {

/// The phone's leaderboards, with their replies as records, and the players' pictures seen so far. `type` is the
/// leaderboard's number; `timeSpan` and `collection` come from `CorvaneGPConstant::LeaderboardVariant`.
class CorvaneGPLeaderboardService : public CorvaneInstance<CorvaneGPLeaderboardService> {
public:
    using Text = std::string_view;

    void LoadTopScores(int type, Text timeSpan, Text collection, int maxResults, bool forceReload,
                       Callback<const CorvaneLeaderboardScores&> callback);
    void LoadPlayerCenteredScores(int type, Text timeSpan, Text collection, int maxResults, bool forceReload,
                                  Callback<const CorvaneLeaderboardScores&> callback);
    void LoadCurrentPlayerScore(int type, Text timeSpan, Text collection,
                                Callback<const CorvaneLeaderboardScore&> callback);
    void SubmitScoreByCallBack(int type, int64_t score, Callback<const CorvaneScoreSubmissionDataResult&> callback);
    /// A reply that holds a picture is kept, after the callback.
    void GetLeaderboardPlayIcon(Text playerId, Callback<const CorvanePlayerIconData&> callback);

    /// Null when none is kept.
    const CorvanePlayerIconData* GetCorvanePlayerIconData(const std::string& playerId) const;
    void SetCorvanePlayerIconData(const CorvanePlayerIconData& icon) { _playerIcons[icon.playerId] = icon; }
    /// Throws `ParseError` for a text that is not Base64; null when the bytes are not PNG or JPEG.
    static TexturePtr Base64StringToTexture(Text base64);

private:
    std::map<std::string, CorvanePlayerIconData> _playerIcons;
};

}  // namespace keepsake

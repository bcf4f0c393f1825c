#pragma once

#include "engine/media/VideoClip.h"
#include "engine/scene/Behaviour.h"
#include "game/gaming/screen/ScreenParts.h"

namespace keepsake {

class GradeFinishBanner;

/// The ending of a won grade: the tiles that are left burst into gold, the banner counts down, the story video plays,
/// and the match is settled. Each step happens once in an attempt, however often it is asked for.
class GradeEnding final : public Behaviour {
public:
    GradeEnding(ScreenParts parts, GradeFinishBanner& banner);

    void ClearTilesAndShowGradeFinish();
    /// From the banner on.
    void OnGradeFinish();
    /// Fixes the bonus, and with it the settlement gold, and clears the tiles.
    Routine BonusAnim();
    /// One for each triple that was left, up to a limit.
    int BonusGold() const { return _tileBonusGold; }
    void Reset();

private:
    Routine ClearTilesThenShowBanner();
    Routine FinishWithStory();
    Routine PlayStoryVideos();
    Routine EffectTransitionToStoryVideo(VideoClipPtr clip, int picId);
    Routine OnAllStoryVideosComplete();

    ScreenParts _parts;
    Ref<GradeFinishBanner> _banner;
    int _tileBonusGold = 0;
    bool _isSettlementClearStarted = false;
    bool _isGradeFinishFlowStarted = false;
};

}  // namespace keepsake

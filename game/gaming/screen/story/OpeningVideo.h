#pragma once

#include "engine/media/VideoClip.h"
#include "engine/scene/Routine.h"
#include "game/gaming/screen/ScreenParts.h"

namespace keepsake {

/// The video with which the attempt's story begins, played once before its first deal. One that is missing or broken
/// counts as played.
class OpeningVideo {
public:
    explicit OpeningVideo(ScreenParts parts);

    /// Gets it ready behind the loading screen.
    Routine PreloadOpeningVideo();
    /// Ends with the idle video, the music and the play areas back, and the tiles still hidden.
    Routine PlayOpeningVideo();

private:
    Routine LoadOnDemand();
    Routine PlayOpeningVideoWithTransition();
    void FinishOpeningVideo();

    ScreenParts _parts;
    int _girlId, _storyId, _videoId;
    VideoClipPtr _clip;
};

}  // namespace keepsake

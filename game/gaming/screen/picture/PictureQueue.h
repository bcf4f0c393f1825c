#pragma once

#include <deque>

#include "engine/core/Signal.h"
#include "engine/media/VideoClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/gaming/screen/ScreenParts.h"

namespace keepsake {

class GradeEnding;
class PictureScan;

/// The pictures of an attempt that is not part of a story, where each stage may bring a new one. The first is simply
/// shown. For the others the match pauses, the tiles slide aside, the old picture plays its closing clip, and a scan
/// brings in the new one.
class PictureQueue final : public Behaviour {
public:
    /// The queue has run empty and the match goes on.
    Signal<> ChangeFinished;

    PictureQueue(ScreenParts parts, PictureScan& scan, GradeEnding& ending);

    /// Loads the picture's idle video, or failing that its still. Pictures are shown in the order of their requests.
    void Request(int picId);
    /// A change is queued or running.
    bool IsChangePic() const { return _isChangePic; }
    /// Cuts the closing clip short.
    void SkipPicFinish() { _isSkipPicFinish = true; }
    void Reset();

private:
    struct ChangePicData {
        int picId = 0;
        /// Null until it has loaded.
        TexturePtr texture;
        /// What plays in the texture; null for a still.
        VideoClipPtr video;
    };

    Routine Load(int picId);
    void OnLoadPic(const ChangePicData& loaded);
    void ShowFirst(const ChangePicData& picture);

    Routine LoadPicAnim();
    Routine ClearTheView();
    Routine ChangeToNext();
    Routine WaitOutClosingClip();
    Routine PlayClosingClip();
    Routine BringTilesBack();
    float SlideTiles(float direction);

    ScreenParts _parts;
    Ref<PictureScan> _scan;
    Ref<GradeEnding> _ending;

    std::deque<ChangePicData> _waitChangePic;
    RoutineHandle _change;
    bool _isChangePic = false;
    bool _isSkipPicFinish = false;
    bool _areTilesAside = false;
    /// The picture whose idle video was started last.
    int _finishPicID = 0;
    /// The length of its closing clip, as far as that is known.
    float _videoLoadNextTime = 0;
};

}  // namespace keepsake

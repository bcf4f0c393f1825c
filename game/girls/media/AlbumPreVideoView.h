#pragma once

#include <memory>

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class RawImage;
class VideoClip;
class VideoPlayer;

/// Plays one story video over the album, under a watermark until it is unlocked. The music waits while it plays, and
/// once it has ended a tap anywhere closes the form. Open it with an `AlbumPreVideoData`.
class AlbumPreVideoView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnVideoLoaded(int pictureId, std::shared_ptr<const VideoClip> clip);
    void OnVideoPrepared();
    void OnVideoEnd();
    void OnCloseBtnClick() { Close(); }
    void SetTapToClose(bool isOffered);
    void ApplyMute();
    void ResumeMusic();

    Ref<VideoPlayer> _videoPlayer;
    Ref<RawImage> _imgVideo;
    Ref<Node> _objWaterMask, _btnBg, _objCloseTip;

    /// 0 while none is wanted.
    int _wantedPicId = 0;
    bool _isBgmPausedForVideo = false;
};

}  // namespace keepsake

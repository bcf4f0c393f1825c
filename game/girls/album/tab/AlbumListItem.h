#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class AlbumPicture;
class Image;
class RawImage;
class VideoClip;
class VideoPlayer;
struct AlbumItemData;

/// A girl's page behind the album tab's grid. It loops the video of her latest picture, and shows the still until that
/// is ready.
class AlbumListItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void SetData(const AlbumItemData& girl);
    void SetMuted(bool isMuted);

private:
    void OnCreate() override;
    void OnDisable() override { StopVideo(); }

    void StopVideo();
    void OnVideoLoaded(int picId, std::shared_ptr<const VideoClip> clip);

    Ref<AlbumPicture> _imgPoster;
    Ref<RawImage> _imgVideo;
    Ref<VideoPlayer> _videoPlayer;
    Ref<Node> _objNoPicture;
    Ref<Image> _imgPortrait;

    /// Whose video is wanted; 0 for none.
    int _picId = 0;
};

}  // namespace keepsake

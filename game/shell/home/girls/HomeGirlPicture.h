#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;
class RawImage;
class Texture;
class VideoClip;
class VideoPlayer;
struct PictureDownloadEndEventArgs;

/// The picture on a girl's card: her idle video, or the still when there is no video, or her portrait until either has
/// come. It moves up as they are downloaded. What was asked for earlier and arrives late is dropped.
class HomeGirlPicture final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// A video that is playing already goes on undisturbed.
    void Show(int girlId, int pictureId);
    void SetVideoAudioMute(bool mute);

private:
    void OnCreate() override;

    void Load();
    void OnDownloadEnd(const PictureDownloadEndEventArgs& download);
    void PlayVideo(std::shared_ptr<const VideoClip> clip);
    void OnVideoPrepared();
    void LoadFallbackImage();
    void ShowTexture(std::shared_ptr<Texture> texture);

    Ref<RawImage> _imgGirl;
    Ref<VideoPlayer> _videoPlayer;
    Ref<Node> _placeholder;
    Ref<Image> _portrait;
    int _pictureId = 0;
    int _loadVersion = 0;
};

}  // namespace keepsake

/*
 * Fills a girl's card in stages: her portrait first, then the clip, or a still when no clip can be
 * had. Show and a finished download both lead to Load, which takes a new _loadVersion. The
 * callbacks compare the number they captured with the current one, so an older request can no
 * longer change the picture. PlayVideo only starts a clip; OnVideoPrepared is what puts it on the
 * image.
 */
#include "game/shell/home/girls/HomeGirlPicture.h"

#include "engine/core/Format.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/PictureEvents.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/sound/VideoAudioControlUtility.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(HomeGirlPicture);

void HomeGirlPicture::Bind(Binder& layout) {
    layout.Field("_imgGirl", _imgGirl);
    layout.Field("_videoPlayer", _videoPlayer);
    layout.Field("_placeholder", _placeholder);
    layout.Field("_portrait", _portrait);
    // The handlers need the bound _videoPlayer. A clip that loads but then fails in the player
    // ends at the same still as one that could not be loaded.
    layout.Finally([this] {
        _videoPlayer->Prepared.Add(this, &HomeGirlPicture::OnVideoPrepared);
        _videoPlayer->Failed.Add(this, &HomeGirlPicture::LoadFallbackImage);
    });
}

void HomeGirlPicture::Show(int girlId, int pictureId) {
    if (pictureId == _pictureId && _videoPlayer->IsPlaying()) return;
    _pictureId = pictureId;
    _videoPlayer->SetClip(nullptr);
    _portrait->SetSpriteName(Format("Portrait/girl{0}", girlId));
    ShowTexture(nullptr);
    Load();
}

void HomeGirlPicture::OnCreate() {
    GameEntry::Event->Subscribe(this, &HomeGirlPicture::OnDownloadEnd);
}

void HomeGirlPicture::OnDownloadEnd(const PictureDownloadEndEventArgs& download) {
    // A still may be showing already; loading again lets the downloaded video take its place.
    if (download.isFinish && download.pictureId == _pictureId && IsRunning() && !_videoPlayer->IsPlaying()) Load();
}

void HomeGirlPicture::Load() {
    // If one Show takes version 1 and the next takes 2, the first clip still comes back with 1 and
    // is dropped.
    const int version = ++_loadVersion;
    const auto loaded = [this, version](int, VideoClipPtr clip) {
        if (version == _loadVersion) PlayVideo(std::move(clip));
    };
    const auto failed = [this, version] {
        if (version == _loadVersion) LoadFallbackImage();
    };
    GameEntry::Picture->LoadTextureVideo(_pictureId, PictureComponent::StoryIdle, {this, loaded}, {this, failed});
}

void HomeGirlPicture::SetVideoAudioMute(bool mute) {
    _videoPlayer->SetMuted(VideoAudioControlUtility::ShouldMuteIdleVideo(mute));
}

void HomeGirlPicture::PlayVideo(VideoClipPtr clip) {
    _videoPlayer->SetClip(std::move(clip));
    _videoPlayer->Play();
}

void HomeGirlPicture::OnVideoPrepared() {
    ShowTexture(_videoPlayer->Target());
}

void HomeGirlPicture::LoadFallbackImage() {
    // The version is captured but not raised, because the still belongs to the load whose video
    // failed.
    const auto loaded = [this, version = _loadVersion](TexturePtr still) {
        if (still && version == _loadVersion) ShowTexture(std::move(still));
    };
    GameEntry::Picture->LoadTexture(_pictureId, {this, loaded});
}

void HomeGirlPicture::ShowTexture(TexturePtr texture) {
    // Must come before the move, which leaves `texture` empty.
    _placeholder->SetActive(!texture);
    _imgGirl->SetTexture(std::move(texture));
}

}  // namespace keepsake

/*
 * Plays one video per opening of the form, in steps that follow each other through callbacks.
 * OnOpen asks the picture component for the clip, OnVideoLoaded hands it to the player,
 * OnVideoPrepared starts it, and OnVideoEnd offers the tap that closes the form. The wanted
 * picture id ties a load to the opening that asked for it, and a flag remembers whether this form
 * has paused the music. OnClose undoes all of this, at whatever step the form is closed.
 */
#include "game/girls/media/AlbumPreVideoView.h"

#include <utility>

#include "engine/media/VideoPlayer.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/ShellEvents.h"
#include "game/girls/album/AlbumData.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/shell/sound/VideoAudioControlUtility.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AlbumPreVideoView);

void AlbumPreVideoView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_videoPlayer", _videoPlayer);
    layout.Field("_imgVideo", _imgVideo);
    layout.Field("_objWaterMask", _objWaterMask);
    layout.Field("_btnBg", _btnBg);
    layout.Field("_objCloseTip", _objCloseTip);
    layout.Action("OnCloseBtnClick", &AlbumPreVideoView::OnCloseBtnClick);
}

void AlbumPreVideoView::OnInit(const std::any& userData) {
    VessikBaseUIForm::OnInit(userData);
    _imgVideo->SetTexture(_videoPlayer->Target());
    _videoPlayer->Prepared.Add(this, &AlbumPreVideoView::OnVideoPrepared);
    _videoPlayer->Ended.Add(this, &AlbumPreVideoView::OnVideoEnd);
    _videoPlayer->Failed.Add(this, &AlbumPreVideoView::OnVideoEnd);
}

void AlbumPreVideoView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    // Subscribed before the argument is checked, because OnClose unsubscribes in every case and
    // the two must stay paired.
    GameEntry::Event->Subscribe<VideoAudioRefreshEventArgs>(this, &AlbumPreVideoView::ApplyMute);
    const auto* video = std::any_cast<AlbumPreVideoData>(&userData);
    if (!video) return;

    SetTapToClose(false);
    _objWaterMask->SetActive(video->IsNeedWaterMask);
    _wantedPicId = video->PicID;
    GameEntry::Picture->LoadTextureVideo(video->PicID, video->VideoSuffix, {this, &AlbumPreVideoView::OnVideoLoaded});
}

void AlbumPreVideoView::OnClose(bool isShutdown, const std::any& userData) {
    // No loaded clip carries the id 0, as LoadTextureVideo refuses ids below 1, so a load that is
    // still running is ignored from here on.
    _wantedPicId = 0;
    _videoPlayer->SetClip(nullptr);
    _videoPlayer->Target()->Clear();
    if (!isShutdown) ResumeMusic();
    GameEntry::Event->Unsubscribe<VideoAudioRefreshEventArgs>(this, &AlbumPreVideoView::ApplyMute);
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void AlbumPreVideoView::OnVideoLoaded(int pictureId, std::shared_ptr<const VideoClip> clip) {
    // A load can finish after the form has closed. If 12 was asked for and the form closed, the
    // wanted id is 0 and clip 12 is dropped.
    if (pictureId != _wantedPicId) return;
    _videoPlayer->SetClip(std::move(clip));
    _videoPlayer->Prepare();
}

void AlbumPreVideoView::OnVideoPrepared() {
    // Set before Play, so that a muted player makes no sound at the start.
    ApplyMute();
    SoundExtension::PauseMusic();
    _isBgmPausedForVideo = true;
    _videoPlayer->Play();
}

void AlbumPreVideoView::OnVideoEnd() {
    ResumeMusic();
    SetTapToClose(true);
}

void AlbumPreVideoView::SetTapToClose(bool isOffered) {
    _btnBg->SetActive(isOffered);
    _objCloseTip->SetActive(isOffered);
}

void AlbumPreVideoView::ApplyMute() {
    _videoPlayer->SetMuted(VideoAudioControlUtility::IsVoiceMuted());
}

void AlbumPreVideoView::ResumeMusic() {
    // The flag is cleared as it is read, so the music resumes once even when OnVideoEnd and then
    // OnClose both come here.
    if (std::exchange(_isBgmPausedForVideo, false)) SoundExtension::ResumeCurrentMusic();
}

}  // namespace keepsake

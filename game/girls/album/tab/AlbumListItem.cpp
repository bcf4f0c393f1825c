/*
 * Shows a still and requests its video, which a callback starts when it arrives. _picId ties the
 * two together: SetData sets it, StopVideo zeroes it, and OnVideoLoaded drops a clip whose id no
 * longer matches.
 */
#include "game/girls/album/tab/AlbumListItem.h"

#include "engine/core/Format.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/girls/album/AlbumData.h"
#include "game/girls/album/AlbumPicture.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AlbumListItem);

void AlbumListItem::Bind(Binder& layout) {
    layout.Field("_imgPoster", _imgPoster);
    layout.Field("_imgVideo", _imgVideo);
    layout.Field("_videoPlayer", _videoPlayer);
    layout.Field("_objNoPicture", _objNoPicture);
    layout.Field("_imgPortrait", _imgPortrait);
}

void AlbumListItem::OnCreate() {
    _imgVideo->SetTexture(_videoPlayer->Target());
}

void AlbumListItem::SetData(const AlbumItemData& girl) {
    const bool hasPicture = girl.HasCompletedChapter && GameEntry::Picture->HasPictureAssetExisted(girl.PicId);
    _objNoPicture->SetActive(!hasPicture);
    _imgPortrait->SetSpriteName(Format("Portrait/girl{0}", girl.GirlId));
    // The same picture again keeps its video running instead of starting over. Disabling the page
    // zeroes _picId, so a page that comes back does load again.
    if (hasPicture && girl.PicId == _picId) return;

    StopVideo();
    if (!hasPicture) return _imgPoster->Clear();
    _picId = girl.PicId;
    _imgPoster->Show(_picId);
    GameEntry::Picture->LoadTextureVideo(_picId, girl.VideoSuffix, {this, &AlbumListItem::OnVideoLoaded});
}

void AlbumListItem::SetMuted(bool isMuted) {
    _videoPlayer->SetMuted(isMuted);
}

void AlbumListItem::StopVideo() {
    _picId = 0;
    _videoPlayer->SetClip(nullptr);
    // The video image draws from this target, so the last frame of the old clip would otherwise
    // linger there.
    _videoPlayer->Target()->Clear();
}

void AlbumListItem::OnVideoLoaded(int picId, std::shared_ptr<const VideoClip> clip) {
    if (picId != _picId) return;
    _videoPlayer->SetClip(std::move(clip));
    _videoPlayer->Play();
}

}  // namespace keepsake

/*
 * Shows one page of the pager and keeps it current as its picture is downloaded or unlocked.
 * `SetData` shows what the device has and requests what it lacks, and `OnDownloadEnd` then shows
 * the picture.
 */
#include "game/girls/album/pager/DetailItem.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/PictureEvents.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/girls/album/AlbumPicture.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DetailItem);

void DetailItem::Bind(Binder& layout) {
    layout.Field("_imgPicture", _imgPicture);
    layout.Field("_imgMark", _imgMark);
    layout.Action("OnPageClick", &DetailItem::OnPageClick);
}

void DetailItem::OnCreate() {
    // Subscribed once for the life of the page, which may show many pictures, so the handler
    // compares ids.
    GameEntry::Event->Subscribe(this, &DetailItem::OnDownloadEnd);
}

void DetailItem::SetData(int picId) {
    _picId = picId;
    _imgPicture->Show(picId);
    RefreshMark();
    // Offline it queues nothing; the next time the page is shown asks again.
    if (!GameEntry::Picture->HasPictureAssetExisted(picId))
        GameEntry::Picture->DownloadPicture(picId, PictureCategory::MainLevel, 0);
}

void DetailItem::RefreshMark() {
    _imgMark->SetActive(!GameEntry::Level->GetUnlockNormalPic(_picId));
}

void DetailItem::OnDownloadEnd(const PictureDownloadEndEventArgs& end) {
    // The failed load reset the id inside `AlbumPicture`, so asking for the same picture again
    // starts a new load. While the picture is not running this is skipped, and the next `SetData`
    // shows it.
    if (end.isFinish && end.pictureId == _picId && _imgPicture->IsRunning()) _imgPicture->Show(_picId);
}

void DetailItem::OnPageClick() {
    // The page does not know the pager's controls; `DetailView` listens for this event and brings
    // them back.
    GameEntry::Event->Fire(AlbumDetailHideUIEventArgs{});
}

}  // namespace keepsake

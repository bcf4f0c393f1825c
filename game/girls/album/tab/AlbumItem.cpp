/*
 * Fills one grid cell from a girl's record and keeps it current through two event subscriptions
 * made on creation. SetData stores a copy of the record, and the refresh methods and event
 * handlers work from that copy. Selection travels as an event: the tapped cell fires it, and each
 * subscribed cell compares the girl's id with its own.
 */
#include "game/girls/album/tab/AlbumItem.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ui/Localized.h"
#include "game/data/events/PictureEvents.h"
#include "game/girls/album/AlbumComponent.h"
#include "game/girls/album/AlbumPicture.h"
#include "game/girls/album/chapters/AlbumContentView.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AlbumItem);

void AlbumItem::Bind(Binder& layout) {
    layout.Field("_button", _button);
    layout.Field("_imgIcon", _imgIcon);
    layout.Field("_imgNoPicture", _imgNoPicture);
    layout.Field("_imgProgress", _imgProgress);
    layout.Field("_imgProgressIcon", _imgProgressIcon);
    layout.Field("_txtName", _txtName);
    layout.Field("_txtLockTips", _txtLockTips);
    layout.Field("_txtProgress", _txtProgress);
    layout.Field("_objSelected", _objSelected);
    layout.Field("_objLock", _objLock);
    layout.Action("OnItemClick", &AlbumItem::OnItemClick);
}

void AlbumItem::OnCreate() {
    GameEntry::Event->Subscribe(this, &AlbumItem::OnSelect);
    GameEntry::Event->Subscribe(this, &AlbumItem::OnDownloadEnd);
}

void AlbumItem::SetData(const AlbumItemData& girl, int selectedGirlId) {
    _girl = girl;
    SetSelected(girl.GirlId == selectedGirlId);
    _button->SetInteractable(girl.IsUnLock);
    _objLock->SetActive(!girl.IsUnLock);
    RefreshIcon();
    RefreshTexts();
    RefreshProgress();
}

void AlbumItem::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    _objSelected->SetActive(isSelected);
}

void AlbumItem::RefreshIcon() {
    // Unlocked alone is not enough: until a chapter is completed the portrait stands in for the
    // picture.
    const bool hasPicture = _girl.IsUnLock && _girl.HasCompletedChapter;
    _imgNoPicture->GetNode().SetActive(!hasPicture);
    _imgNoPicture->SetSpriteName(Format("Portrait/girl{0}", _girl.GirlId));
    _imgIcon->GetNode().SetActive(hasPicture);
    if (!hasPicture) return;
    _imgIcon->Show(_girl.PicId);
    // The picture's asset is not there yet, so it is requested here. OnDownloadEnd shows the
    // picture again once it has come.
    if (!GameEntry::Picture->HasPictureAssetExisted(_girl.PicId))
        GameEntry::Picture->CheckAndLoadPictureAsset(_girl.PicId, true);
}

void AlbumItem::RefreshTexts() {
    _txtName->SetText(_girl.GirlName.empty() ? "" : Localized(_girl.GirlName));
    _txtLockTips->SetText(_girl.LockTips);
}

void AlbumItem::RefreshProgress() {
    const int slots = _girl.PicCount;
    // Capped at the number of slots, so 7 pictures for 5 slots read 5/5 with a full bar. With 0
    // slots the bar stays empty, which also avoids a division by zero.
    const int earned = std::min<int>(GameEntry::Album->GetGroupAlbumDataForGroupID(_girl.GirlId).size(), slots);
    _imgProgressIcon->SetSpriteName(earned == slots ? "HomeView/jindu_photo2" : "HomeView/jindu_photo1");
    _imgProgress->SetFillAmount(slots > 0 ? static_cast<float>(earned) / static_cast<float>(slots) : 0);
    _txtProgress->SetText(Format("{0}/{1}", earned, slots));
}

void AlbumItem::OnSelect(const AlbumSelectEventArgs& selection) {
    SetSelected(selection.GirlID == _girl.GirlId);
}

void AlbumItem::OnDownloadEnd(const PictureDownloadEndEventArgs& end) {
    // The event reaches cells of other girls too, and this one may have been given a new record
    // since it asked, so the id is compared with the current one.
    if (end.isFinish && end.pictureId == _girl.PicId && _imgIcon->IsRunning()) _imgIcon->Show(_girl.PicId);
}

void AlbumItem::OnItemClick() {
    GameEntry::Event->Fire(AlbumSelectEventArgs{_girl.GirlId, AlbumSelectEventArgs::ByGridTap});
    // Opening on the second tap depends on _isSelected still holding its value from before this
    // tap. If OnSelect ran between the event and this check, the first tap would open the chapters
    // at once.
    if (_isSelected)
        AlbumContentView::Enter(_girl);
    else
        SetSelected(true);
}

}  // namespace keepsake

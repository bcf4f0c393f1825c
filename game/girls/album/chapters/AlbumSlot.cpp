/*
 * Shows a picture or a lock in one place of a chapter, and passes the slot to `DetailView` on a
 * tap.
 */
#include "game/girls/album/chapters/AlbumSlot.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/Button.h"
#include "game/girls/album/AlbumPicture.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AlbumSlot);

void AlbumSlot::Bind(Binder& layout) {
    layout.Field("_button", _button);
    layout.Field("_imgPicture", _imgPicture);
    layout.Field("_objPhoto", _objPhoto);
    layout.Field("_objLock", _objLock);
    layout.Action("OnSlotClick", &AlbumSlot::OnSlotClick);
}

void AlbumSlot::SetData(const AlbumData& slot) {
    _slot = slot;
    // The earned test comes first, so the picture component is not asked about the id -1.
    const bool isOpen = slot.IsEarned() && GameEntry::Picture->HasPictureAssetExisted(slot.picId);
    // `OnSlotClick` does no check of its own; this is what keeps a locked slot from opening the
    // pager.
    _button->SetInteractable(isOpen);
    _objLock->SetActive(!isOpen);
    _objPhoto->SetActive(isOpen);
    if (isOpen) _imgPicture->Show(slot.picId);
}

void AlbumSlot::OnSlotClick() {
    UIExtension::OpenUIForm(UIFormId::DetailView, DetailData{_slot});
}

}  // namespace keepsake

/*
 * Fills one chapter's cell from an `AlbumContentData` snapshot, and hands each picture on to its
 * `AlbumSlot`.
 */
#include "game/girls/album/chapters/AlbumContentItem.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/girls/album/chapters/AlbumSlot.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AlbumContentItem);

void AlbumContentItem::Bind(Binder& layout) {
    layout.Field("_slots", _slots);
    layout.Field("_imgFrame", _imgFrame);
    layout.Field("_txtChapter", _txtChapter);
    layout.Field("_txtStoryTitle", _txtStoryTitle);
    layout.Field("_txtUnlock", _txtUnlock);
    layout.Field("_objBigLock", _objBigLock);
}

void AlbumContentItem::SetData(const AlbumContentData& chapter) {
    _imgFrame->SetSpriteName(chapter.IsGetAll ? "Common/kuang_chapter1" : "Common/kuang_chapter2");
    _objBigLock->SetActive(!chapter.IsUnlock);
    _txtUnlock->SetText(Localized("UI/Lv", chapter.UnlockLevel) + " " + Localized("UI/Unlock"));
    _txtChapter->SetText(Localized("UI/Picture/Story", chapter.GradeId));
    // The title's text key uses the resource id of the opening, not the story's number: an opening
    // 1203 reads "Story/Title1203".
    const int opening = GameEntry::Girls->GetStoryOpenResourceID(chapter.GirlId, chapter.GradeId);
    _txtStoryTitle->SetText(Localized(Format("Story/Title{0}", opening)));

    const std::vector<AlbumData>& pictures = chapter.NormalPicList;
    // Sets every slot of the layout, because a recycled cell may still show another chapter. With
    // 5 slots and 4 pictures, the fifth gets a default `AlbumData`, whose `picId` of -1 locks it.
    // Pictures beyond the last slot are not shown.
    for (size_t i = 0; i < _slots.size(); ++i) _slots[i]->SetData(i < pictures.size() ? pictures[i] : AlbumData());
}

}  // namespace keepsake

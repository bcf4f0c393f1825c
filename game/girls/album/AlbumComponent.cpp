/*
 * Derives the album's slots, chapters and girl summaries from the girls' progress at each request,
 * while the likes live in `_likePictureDic` and are mirrored to the settings. `CreateAlbumData`
 * builds a slot, `GetGirlStoryData` strings slots into a story, and `GetGroupAlbumDataForGroupID`
 * keeps the earned ones, the last of which gives a girl's summary its picture. `Init` must run
 * before the first like is set: saving rewrites the stored lists from memory, so likes that were
 * not yet read could be lost.
 */
#include "game/girls/album/AlbumComponent.h"

#include "engine/core/Format.h"
#include "engine/scene/Scripts.h"
#include "framework/ui/Localized.h"
#include "game/data/Constant.h"
#include "game/data/events/PictureEvents.h"
#include "game/girls/IdList.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AlbumComponent);

void AlbumComponent::Init() {
    for (const int girlId : GameEntry::Girls->GetAllGirlID()) {
        const std::string saved = GameEntry::Setting->GetString(Format(Constant::Album::PicLikeDataKey, girlId));
        // A girl without saved likes gets no entry here, because `operator[]` runs only for an id
        // that was read. Lookups must therefore allow for a missing girl.
        for (const int picId : ReadIdList(saved)) _likePictureDic[girlId].insert(picId);
    }
}

std::vector<AlbumItemData> AlbumComponent::GetAlbumItemGirdData() const {
    std::vector<AlbumItemData> items;
    // The ids come from the same component that resolves them, so `value()` counts on each having
    // data; it would throw otherwise.
    for (const int girlId : GameEntry::Girls->GetAllGirlID()) items.push_back(GetAlbumItemData(girlId).value());
    return items;
}

std::vector<AlbumItemData> AlbumComponent::GetAlbumItemListData() const {
    std::vector<AlbumItemData> items = GetAlbumItemGirdData();
    std::erase_if(items, [](const AlbumItemData& item) { return !item.IsUnLock; });
    return items;
}

std::optional<AlbumItemData> AlbumComponent::GetAlbumItemData(int girlId) const {
    const GirlsData* girl = GameEntry::Girls->GetGirlsData(girlId);
    if (!girl) return std::nullopt;

    AlbumItemData item{
        .GirlId = girlId,
        .GirlName = girl->GirlName,
        .LockTips = Localized("UI/Lv", girl->GirlUnlockLevel) + " " + Localized("UI/Unlock"),
        .IsUnLock = girl->IsGirlUnlock,
        .VideoSuffix = PictureComponent::StoryIdle,
    };
    // Counts one opening and one slot for each grade, the same shape that `GetGirlStoryData`
    // builds. Two stories with 3 and 4 grades give 4 + 5 = 9.
    for (const auto& [number, story] : girl->StoryDataDic)
        item.PicCount += 1 + static_cast<int>(story.GradeDataDic.size());

    const std::vector<AlbumData> earned = GetGroupAlbumDataForGroupID(girlId);
    // With nothing earned, `PicId` stays 0 and the video suffix stays at the idle loop.
    if (earned.empty()) return item;
    item.HasCompletedChapter = true;
    // This is the last earned slot in story order, the opening coming before the grades. It need
    // not be the picture gained most recently, which is what `GetLastGetPicID` returns.
    item.PicId = earned.back().picId;
    // An opening has no idle loop of its own.
    if (earned.back().VideoSuffix == PictureComponent::StoryOpen) item.VideoSuffix = PictureComponent::StoryOpen;
    return item;
}

std::vector<AlbumContentData> AlbumComponent::GetAlbumContentList(const AlbumItemData& item) const {
    const GirlsData* girl = GameEntry::Girls->GetGirlsData(item.GirlId);
    if (!girl || item.Category != PictureCategory::MainLevel) return {};

    std::vector<AlbumContentData> chapters;
    for (const auto& [number, story] : girl->StoryDataDic) {
        chapters.push_back({
            .GirlId = item.GirlId,
            .GradeId = number,
            .NormalPicList = GetGirlStoryData(*girl, number),
            .UnlockLevel = story.StoryUnlockLevel,
            .IsUnlock = story.IsUnlock,
            .IsGetAll = story.IsFinish(),
        });
    }
    return chapters;
}

std::vector<AlbumData> AlbumComponent::GetGirlStoryData(const GirlsData& girl, int story) const {
    const GirlsStoryData* record = girl.GetStoryData(story);
    if (!record) return {};

    std::vector slots{
        CreateAlbumData(girl.GirlId, record->GetOpenResourceID(), record->IsUnlock, PictureComponent::StoryOpen)};
    for (const auto& [number, grade] : record->GradeDataDic) {
        // An opening counts as earned once its story is unlocked, but a grade needs its picture in
        // the girl's possession. A grade without a picture id still takes a slot, so that the
        // number of slots agrees with `PicCount`.
        const bool isEarned = grade.PictureID > 0 && girl.HasPicture(grade.PictureID);
        slots.push_back(CreateAlbumData(girl.GirlId, grade.PictureID, isEarned, PictureComponent::StoryFinish));
    }
    return slots;
}

std::vector<AlbumData> AlbumComponent::GetGroupAlbumDataForGroupID(int girlId) const {
    const GirlsData* girl = GameEntry::Girls->GetGirlsData(girlId);
    if (!girl) return {};

    std::vector<AlbumData> earned;
    for (const auto& [number, story] : girl->StoryDataDic)
        for (AlbumData& slot : GetGirlStoryData(*girl, number))
            if (slot.IsEarned()) earned.push_back(std::move(slot));
    return earned;
}

int AlbumComponent::GetLastGetPicID(int girlId) const {
    const GirlsData* girl = GameEntry::Girls->GetGirlsData(girlId);
    if (!girl) return -1;
    return girl->PictureList.empty() ? 0 : girl->PictureList.back();
}

void AlbumComponent::SetLikeState(int picId, int girlId, bool isLike) {
    // Saved before the event goes out, so a handler that asks the album again sees the new state.
    SetPictureLike(picId, girlId, isLike);
    GameEntry::Event->Fire(AlbumStateChangeEventArgs{picId});
}

void AlbumComponent::SetPictureLike(int picId, int girlId, bool isLike) {
    // Taking back the last like leaves an empty set under the girl, so `SaveLikeData` still writes
    // her key. If the entry were removed instead, her old list would stay in the settings and come
    // back at the next `Init`.
    std::set<int>& liked = _likePictureDic[girlId];
    if (isLike)
        liked.insert(picId);
    else
        liked.erase(picId);
    SaveLikeData();
}

AlbumData AlbumComponent::CreateAlbumData(int girlId, int sourceId, bool isEarned, std::string_view videoSuffix) const {
    AlbumData slot{.picId = isEarned ? sourceId : AlbumData::NotEarned, .girlId = girlId};
    // Looked up by `sourceId`, since `picId` is -1 in a slot that is not earned. `contains` comes
    // first because `at` throws for a girl without an entry.
    slot.isLike = _likePictureDic.contains(girlId) && _likePictureDic.at(girlId).contains(sourceId);
    slot.isUnlockPic =
        slot.IsEarned() && GameEntry::Setting->GetBool(Format(Constant::Setting::IsUnlockPictureKey, sourceId));
    slot.isHaveVideo = slot.IsEarned();
    slot.VideoSuffix = videoSuffix;
    return slot;
}

void AlbumComponent::SaveLikeData() const {
    // Writes the lists of all girls in the map, not just the one that changed. Likes 12 and 15 are
    // stored as "12,15", which `ReadIdList` turns back into ids.
    for (const auto& [girlId, liked] : _likePictureDic)
        GameEntry::Setting->SetString(Format(Constant::Album::PicLikeDataKey, girlId), Join(liked, ","));
}

}  // namespace keepsake

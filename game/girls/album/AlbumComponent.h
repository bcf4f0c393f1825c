#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "game/girls/album/AlbumData.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct GirlsData;

/// The album: the pictures and videos that the player has earned, girl by girl and story by story. It works them out
/// from the girls' progress whenever it is asked; all that it keeps itself is which pictures are liked. Lists are empty
/// for an unknown girl or story.
class AlbumComponent : public Component {
public:
    /// After the girls component.
    void Init();

    /// Every girl, in the order of the roster.
    std::vector<AlbumItemData> GetAlbumItemGirdData() const;
    /// Only the unlocked ones.
    std::vector<AlbumItemData> GetAlbumItemListData() const;
    std::optional<AlbumItemData> GetAlbumItemData(int girlId) const;
    /// Her chapters.
    std::vector<AlbumContentData> GetAlbumContentList(const AlbumItemData& item) const;
    /// A story's slots, earned or not.
    std::vector<AlbumData> GetGirlStoryData(const GirlsData& girl, int story) const;
    /// All her earned slots, story by story.
    std::vector<AlbumData> GetGroupAlbumDataForGroupID(int girlId) const;
    /// The picture gained last with her; 0 when there is none, and -1 for an unknown girl.
    int GetLastGetPicID(int girlId) const;

    /// Saves it, and fires `AlbumStateChangeEventArgs`.
    void SetLikeState(int picId, int girlId, bool isLike);
    /// Only saves it.
    void SetPictureLike(int picId, int girlId, bool isLike);

private:
    AlbumData CreateAlbumData(int girlId, int sourceId, bool isEarned, std::string_view videoSuffix) const;
    void SaveLikeData() const;

    /// By girl.
    std::map<int, std::set<int>> _likePictureDic;
};

}  // namespace keepsake

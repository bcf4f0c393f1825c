#pragma once

#include <string>
#include <vector>

#include "game/data/enums/StoryEnums.h"

// What the album's screens show. These are snapshots, made afresh for each request; girl ids are display ids.
namespace keepsake {

/// One slot: a story's opening, or a grade's picture.
struct AlbumData {
    static constexpr int NotEarned = -1;

    int picId = NotEarned;
    bool isLike = false;
    int girlId = 0;
    /// Whether it has been unlocked for saving.
    bool isUnlockPic = false;
    bool isHaveVideo = false;
    /// "StoryOpen" or "StoryFinish".
    std::string VideoSuffix;
    PictureCategory Category = PictureCategory::MainLevel;

    bool IsEarned() const { return picId > 0; }
    bool operator==(const AlbumData&) const = default;
    void DebugFields(auto& field) const {
        field("picId", picId), field("isLike", isLike), field("girlId", girlId), field("isUnlockPic", isUnlockPic);
        field("isHaveVideo", isHaveVideo), field("VideoSuffix", VideoSuffix);
    }
};

/// One girl.
struct AlbumItemData {
    int GirlId = 0;
    /// Of her last earned slot; 0 when there is none.
    int PicId = 0;
    /// A text key.
    std::string GirlName;
    /// The level that unlocks her, as a translated line.
    std::string LockTips;
    bool IsUnLock = false;
    /// All her slots, earned or not.
    int PicCount = 0;
    /// The video that shows `PicId`: "StoryOpen" or "StoryIdle".
    std::string VideoSuffix;
    PictureCategory Category = PictureCategory::MainLevel;
    /// Whether any slot is earned.
    bool HasCompletedChapter = false;
};

/// One chapter: a story.
struct AlbumContentData {
    int GirlId = 0;
    /// The story's number.
    int GradeId = 0;
    /// The opening, then a slot for each grade.
    std::vector<AlbumData> NormalPicList;
    bool IsSpecial = false;
    int UnlockLevel = 0;
    bool IsUnlock = false;
    /// Whether the story is finished.
    bool IsGetAll = false;
    PictureCategory Category = PictureCategory::MainLevel;
};

/// The open argument of `DetailView`.
struct DetailData {
    AlbumData albumData;
};

/// The open argument of `AlbumPreVideoView`.
struct AlbumPreVideoData {
    int PicID = 0;
    std::string VideoSuffix;
    bool IsNeedWaterMask = false;
};

}  // namespace keepsake

#pragma once

#include <string>

#include "game/data/enums/StoryEnums.h"

namespace keepsake {

/// One request for a resource group. The download events share it, so a listener sees it as it is on delivery.
struct DownloadStashData {
    int PicId = 0;
    /// Only for analytics; 0 when there is none.
    int StoryId = 0;
    std::string GroupName;
    /// In bytes. The total is 0 until the transfer starts.
    int downLoadSize = 0, TotalSize = 0;
    DownLoadType loadType = DownLoadType::Picture;
    /// `None` while it waits, and after a failure.
    PictureState State = PictureState::None;
    PictureCategory Category = PictureCategory::MainLevel;
    bool IsPriority = false;
    /// For `VideoBytes`, the video to save; empty for both "idle" and "finish".
    std::string VideoSuffix;
};

}  // namespace keepsake

#pragma once

#include <memory>

// News of the album and of downloads. All are queued.
namespace keepsake {

struct DownloadStashData;

/// A picture of the pager was tapped, which shows or hides the controls round it.
struct AlbumDetailHideUIEventArgs {};

struct AlbumSelectEventArgs {
    static constexpr int ByGridTap = 0, ByListDrag = 1;

    int GirlID = 0;
    int SelectState = ByGridTap;
};

/// A picture was liked or unliked.
struct AlbumStateChangeEventArgs {
    int picid = 0;
};

struct PictureDownloadStartEventArgs {
    std::shared_ptr<DownloadStashData> stashData;
};

/// Progress.
struct PictureDownloadChangedEventArgs {
    std::shared_ptr<DownloadStashData> stashData;
};

struct PictureDownloadEndEventArgs {
    int pictureId = 0;                             // Always set.
    std::shared_ptr<DownloadStashData> stashData;  // Null when the picture was there already.
    bool isFinish = false;                         // False when the download failed.
};

}  // namespace keepsake

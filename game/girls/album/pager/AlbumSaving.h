#pragma once

#include "engine/core/Callback.h"

namespace keepsake {

struct AlbumData;

/// What it costs to save to the gallery. A picture takes a rewarded video or a ticket, and a video one gem, which
/// unlocks its picture too. Each is paid for once.
class AlbumSaving {
public:
    static constexpr int VideoPrice = 1;

    /// `onUnlocked` runs when it is paid for, which may be much later or never.
    static void SavePicture(int picId, Callback<> onUnlocked);
    /// Pays if need be, unlocks, runs `onUnlocked`, and then saves the file or asks for its download, which offline
    /// does nothing: the video stays paid for, and a later press fetches it. Without the gem a dialog offers more.
    static void SaveVideo(const AlbumData& slot, Callback<> onUnlocked);
};

}  // namespace keepsake

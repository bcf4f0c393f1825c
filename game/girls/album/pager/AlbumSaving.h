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
    /// Downloads the file first if need be. False when the gem is lacking, which the shortage dialog then says.
    static bool SaveVideo(const AlbumData& slot);
};

}  // namespace keepsake

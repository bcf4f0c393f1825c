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
    /// Downloads the file first if need be. False, with nothing paid, when the gem is lacking or the file cannot be
    /// downloaded for want of a network; a dialog or a toast then says so.
    static bool SaveVideo(const AlbumData& slot);
};

}  // namespace keepsake

#pragma once

namespace keepsake {

/// Where the album tab's list goes when a drag of it ends.
struct AlbumPageDrag {
    /// From the page on which the drag began: -1, 0 or 1.
    int step = 0;
    /// The page was thrown so far that the list jumps, and selects nobody.
    bool isJump = false;

    /// `y` is how far that page has moved, and `velocity` how fast it goes; both upwards.
    static AlbumPageDrag Judge(float y, float velocity);

    bool operator==(const AlbumPageDrag&) const = default;
};

}  // namespace keepsake

#pragma once

namespace keepsake {

/// The spacing of a `HorizontalScrollList`: before the first entry, after the last, and between two.
struct HorizontalLayoutSettings {
    float paddingLeft = 0;
    float paddingRight = 0;
    float gap = 0;
};

}  // namespace keepsake

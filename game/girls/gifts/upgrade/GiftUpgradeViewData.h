#pragma once

namespace keepsake {

/// The argument of a gift's upgrade dialog.
struct GiftUpgradeViewData {
    int Id = 0;
    /// As it is on opening; the dialog celebrates any grade above it.
    int Grade = 0;
};

}  // namespace keepsake

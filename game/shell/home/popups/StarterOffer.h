#pragma once

namespace keepsake {

/// How often the novice pack may put itself forward: from level 5 until it is bought, three times a day at most, and
/// more than ten minutes apart.
class StarterOffer {
public:
    static bool IsAvailable();
    /// Opens its form as a home step and counts that; false when it is not its time.
    static bool ShowSubOrNewBieDialog();
};

}  // namespace keepsake

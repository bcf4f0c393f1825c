#pragma once

#include <string_view>

namespace keepsake {

/// Asks the player to update, once in a run, when the remote configuration names a newer version.
class GameUpdateManager {
public:
    /// Does nothing until that configuration has arrived.
    static void CheckGameUpdate();

    /// For versions of three whole numbers. Any other is never newer.
    static bool IsNewer(std::string_view latest, std::string_view installed);
};

}  // namespace keepsake

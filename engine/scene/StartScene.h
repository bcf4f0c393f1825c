#pragma once

#include <string>
#include <vector>

namespace keepsake {

/// The layout that a run begins with, and begins with again when the game restarts itself.
class StartScene {
public:
    static constexpr const char* DefaultLayout = "Start";

    /// For the rest of the run. Each override is "Class.field=value".
    static void Choose(std::string layout, std::vector<std::string> overrides);
    /// Builds it under the stage's root. Throws `LayoutError`.
    static void Load();
};

}  // namespace keepsake

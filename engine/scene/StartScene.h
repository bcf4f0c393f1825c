#pragma once

#include <functional>
#include <string>
#include <vector>

namespace keepsake {

class Node;

/// The layout that a run begins with, and begins with again when the game restarts itself.
class StartScene {
public:
    static constexpr const char* DefaultLayout = "Start";

    /// For the rest of the run. Each override is "Class.field=value".
    static void Choose(std::string layout, std::vector<std::string> overrides);
    /// For the rest of the run: shown the scene each time it is built, before it goes on the stage, where its scripts
    /// wake. What starts then goes on while they do.
    static void BeforeWaking(std::function<void(const Node&)> prepare);
    /// Builds it, and shows it to the preparation, before it is wanted: the next `Load` takes this one. Throws
    /// `LayoutError`.
    static void BuildAhead();
    /// Builds it under the stage's root, unless it was built ahead. Throws `LayoutError`.
    static void Load();
};

}  // namespace keepsake

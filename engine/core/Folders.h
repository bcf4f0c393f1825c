#pragma once

#include "engine/core/Files.h"

namespace keepsake {

/// Where this run reads and writes. Whoever starts the game sets them first.
struct Folders {
    /// The installed content; never written.
    Path package;
    /// Everything the game keeps between runs.
    Path home;
    /// Where saved pictures and videos go.
    Path gallery;

    /// The loose files that ship with the program: sprites, layouts, fonts, skeletons and particles.
    Path Builtin() const { return package / "builtin"; }

    static Folders& Current();
};

}  // namespace keepsake

#pragma once

#include "engine/core/Files.h"

namespace keepsake {

/// The folder that holds all the game writes, locked against a second instance for as long as this lives. The system
/// lets go of the lock when the process dies, so a kill leaves none behind.
class HomeFolder {
public:
    /// With no `chosen` folder it is $XDG_DATA_HOME/keepsake. Throws, with a line fit for the user, when the folder
    /// cannot be written or is in use.
    explicit HomeFolder(const Path& chosen);
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;
    ~HomeFolder();

    const Path& Get() const { return _path; }
    /// The user's pictures folder; or "gallery" inside a chosen home, so that such a run leaves no trace elsewhere.
    const Path& Gallery() const { return _gallery; }

private:
    Path _path, _gallery;
    int _lock = -1;
};

}  // namespace keepsake

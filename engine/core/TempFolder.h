#pragma once

#include "engine/core/Files.h"

namespace keepsake {

/// A folder of its own under the system's temporary one, removed with all in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& Get() const { return _path; }
    Path operator/(const Path& name) const { return _path / name; }

private:
    Path _path;
};

}  // namespace keepsake

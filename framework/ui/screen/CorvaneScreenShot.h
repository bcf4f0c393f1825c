#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Saves the screen as a PNG file.
///
/// In a layout: `path`, from the home folder; `superSize`, a factor for its width and height; and the action `Shot`.
class CorvaneScreenShot final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    const std::string& GetPath() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    void SetSuperSize(int factor) { _superSize = factor; }

    /// Adds ".png" to a path that lacks it.
    void Shot();

private:
    std::string _path;
    int _superSize = 1;
};

}  // namespace keepsake

#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace keepsake {

class Texture;

/// The player's pictures and videos: `Folders::gallery`, with a folder for each album. Files are written on another
/// thread, whole or not at all.
class Gallery {
public:
    /// Hears in a later frame whether the file was saved, and its path.
    using Result = Callback<bool, const std::string&>;

    /// As a PNG when the name ends in ".png", and otherwise as a JPEG.
    static void SaveImage(const Texture& picture, const std::string& album, const std::string& fileName, Result done);
    static void SaveVideo(std::string bytes, const std::string& album, const std::string& fileName, Result done);
};

}  // namespace keepsake

#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace keepsake {

class Texture;

/// Puts pictures and videos into the game's album of the player's gallery, and tells the player how each one fared.
class GallerySaver : public Object {
public:
    /// With no picture, the save has failed.
    void SavePicture(int pictureId, const std::shared_ptr<Texture>& picture);
    /// From the gallery's copy of that video, which must be on the device.
    void SaveVideo(int pictureId, const std::string& suffix);
};

}  // namespace keepsake

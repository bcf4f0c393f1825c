#pragma once

#include "engine/render/Image.h"

namespace keepsake {

/// One request for what a graphic is to show. Loads finish in any order, so only the graphic's latest ticket counts.
class GraphicTicket {
public:
    explicit GraphicTicket(Graphic& graphic);

    /// False also once the graphic is gone.
    bool IsLatest() const;

private:
    Ref<Graphic> _graphic;
    int _serial;
};

/// The same for an image's sprite.
class SpriteTicket : public GraphicTicket {
public:
    explicit SpriteTicket(Image& image, bool setNativeSize = false);

    /// Enables the image and gives it the sprite, unless it has been asked for or given another since.
    bool Show(SpritePtr sprite) const;

private:
    Ref<Image> _image;
    SpritePtr _spriteBefore;
    bool _setNativeSize;
};

}  // namespace keepsake

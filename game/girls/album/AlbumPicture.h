#pragma once

#include "engine/render/RawImage.h"

namespace keepsake {

/// Shows a story picture by its id, and fades it in once it is loaded. It suits a recycled cell: a picture that arrives
/// after another was asked for is dropped, and hiding the node lets go of the texture, so ask again when it is back.
class AlbumPicture final : public RawImage {
public:
    /// One that is not on the device, or fails to load, leaves the image empty.
    void Show(int picId);
    void Clear();

private:
    void OnDisable() override;
    void OnLoaded(int picId, TexturePtr texture);

    /// Shown or on its way; 0 for none.
    int _picId = 0;
};

}  // namespace keepsake

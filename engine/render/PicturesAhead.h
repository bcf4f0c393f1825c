#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace keepsake {

class Node;

/// Decodes, on other threads, the pictures that a tree of nodes is about to show, so that the frame that first draws
/// them only has to upload them. It looks at the images and raw images of the tree's root, and of the nodes that are
/// shown within it.
///
///     PicturesAhead pictures(form);     // When the form is asked for.
///     if (pictures.AreReady()) Open();  // In a later frame.
class PicturesAhead {
public:
    PicturesAhead() = default;
    /// Starts decoding those that need it.
    explicit PicturesAhead(const Node& tree);

    /// Whether none of them is still being decoded.
    bool AreReady() const;

private:
    void Collect(const Node& node);

    std::vector<TexturePtr> _pictures;
};

}  // namespace keepsake

/*
 * Walks a tree for the textures of its images, starts decoding each distinct one that is still
 * encoded, and later reports whether any is still at work.
 */
#include "engine/render/PicturesAhead.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Node.h"

namespace keepsake {

PicturesAhead::PicturesAhead(const Node& tree) {
    Collect(tree);
    // Sorting puts equal pointers side by side for `unique`, so a texture shared by several
    // sprites is asked for once.
    std::ranges::sort(_pictures);
    const auto [end, last] = std::ranges::unique(_pictures);
    _pictures.erase(end, last);
    for (const TexturePtr& picture : _pictures) picture->Preload();
}

bool PicturesAhead::AreReady() const {
    return std::ranges::none_of(_pictures, &Texture::IsBeingDecoded);
}

void PicturesAhead::Collect(const Node& node) {
    for (const auto& behaviour : node.Behaviours()) {
        TexturePtr picture;
        if (const auto* image = dynamic_cast<const Image*>(behaviour.get()); image && image->GetSprite())
            picture = image->GetSprite()->texture;
        else if (const auto* raw = dynamic_cast<const RawImage*>(behaviour.get()))
            picture = raw->GetTexture();
        if (picture && picture->IsEncoded()) _pictures.push_back(std::move(picture));
    }
    // A hidden child hides its whole branch. The root's own state is not tested.
    for (const Node& child : node.Children())
        if (child.ActiveSelf()) Collect(child);
}

}  // namespace keepsake

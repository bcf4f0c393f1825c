#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace keepsake {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A named part of a texture. Those that ship with the game come from the `SpriteLibrary`.
struct Sprite {
    /// "Folder/name".
    std::string name;
    TexturePtr texture;
    /// In texture coordinates: `Min` is the top left corner.
    Rect uv{0, 0, 1, 1};
    /// The size a layout gives it by default, and the edges that slicing does not stretch, in design units.
    Vec2 size{0};
    Insets border;
    /// The size it calls its own, where that is not `size`: art that screens draw at a fraction of it.
    std::optional<Vec2> native;
    /// Only a note for whoever places it; an image always fills its node.
    Vec2 pivot{0.5f};

    /// All of a texture, at one unit a pixel.
    static SpritePtr FromTexture(TexturePtr texture, Vec2 pivot = Vec2(0.5f));

    /// Without the folder.
    std::string_view ShortName() const { return std::string_view(name).substr(name.rfind('/') + 1); }
    /// What `Image::SetNativeSize` gives it.
    Vec2 NativeSize() const { return native.value_or(size); }
    bool HasBorder() const { return border != Insets{}; }
    /// The texture coordinate of a point given in fractions of the sprite, from its bottom left.
    Vec2 UvAt(Vec2 fraction) const { return {uv.x + uv.width * fraction.x, uv.y + uv.height * (1 - fraction.y)}; }
};

/// A sprite's name in a layout; an empty one is no sprite, and an unknown one is refused.
void ReadLayoutValue(std::string_view text, SpritePtr& value);

}  // namespace keepsake

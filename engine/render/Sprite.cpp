/*
 * Makes a sprite of a whole texture, and reads one from its name in a layout; the lookup of an
 * unknown name may request its folder's atlas before the error is thrown.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Parse.h"
#include "engine/render/SpriteLibrary.h"

namespace keepsake {

SpritePtr Sprite::FromTexture(TexturePtr texture, Vec2 pivot) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(Sprite{
        .name = texture->Name(), .texture = texture, .size = {texture->Width(), texture->Height()}, .pivot = pivot});
}

void ReadLayoutValue(std::string_view text, SpritePtr& value) {
    value = text.empty() ? nullptr : SpriteLibrary::Find(text);
    if (!value && !text.empty()) throw ParseError("there is no sprite '" + std::string(text) + "'");
}

}  // namespace keepsake

#include "tools/samples/DrawLines.h"

#include <algorithm>

#include "engine/device/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DrawLines);

namespace {

Vec2 Extent(const Bitmap& bitmap) {
    return Vec2(bitmap.size.width, bitmap.size.height);
}

Bitmap PixelsOf(const Sprite& sprite) {
    const Bitmap page = sprite.texture->ToBitmap();
    const glm::ivec2 corner = glm::round(sprite.uv.Min() * Extent(page));
    const glm::ivec2 size = glm::round(sprite.uv.Size() * Extent(page));
    return page.Cropped({corner.x, corner.y, size.x, size.y});
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 path = to - from;
    const float along = from == to ? 0 : std::clamp(glm::dot(point - from, path) / glm::dot(path, path), 0.0f, 1.0f);
    return glm::distance(point, from + along * path);
}

}  // namespace

void DrawLines::Bind(Binder& layout) {
    layout.Value("erSize", _erSize);
}

void DrawLines::Start() {
    Image& image = GetNode().Get<Image>();
    if (!image.GetSprite()) return;
    _colors = PixelsOf(*image.GetSprite());
    _texture = Texture::FromBitmap(_colors);
    image.SetSprite(Sprite::FromTexture(_texture));
}

void DrawLines::Update() {
    if (!Input::IsPointerDown()) return _lastPos.reset();
    const Rect bounds = GetNode().WorldRect();
    if (!_texture || !bounds.Contains(Input::PointerWorld())) return;

    const Vec2 fraction = (Input::PointerWorld() - bounds.Min()) / bounds.Size();
    const Vec2 pixel = glm::trunc(Vec2(fraction.x, 1 - fraction.y) * Extent(_colors));
    Erase(_lastPos.value_or(pixel), pixel);
    _lastPos = pixel;
}

void DrawLines::Erase(Vec2 from, Vec2 to) {
    const auto radius = static_cast<float>(_erSize);
    const glm::ivec2 first = glm::clamp(glm::min(from, to) - radius, Vec2(0), Extent(_colors));
    const glm::ivec2 end = glm::clamp(glm::max(from, to) + radius, Vec2(0), Extent(_colors));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            if (DistanceToSegment(Vec2(x, y), from, to) > radius) continue;
            std::fill_n(&_colors.pixels[(y * _colors.size.width + x) * Bitmap::Channels], Bitmap::Channels, 0);
        }
    }
    _texture->SetPixels(Texture::Format::Rgba, _colors.size, _colors.pixels);
}

}  // namespace keepsake

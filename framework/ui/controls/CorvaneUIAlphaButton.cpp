/*
 * Decides a tap by the opacity of the sprite's pixel under it. `Start` turns off the image's own
 * hit target, so that this area answers instead. `ContainsPoint` finds the texture coordinate of
 * the point in the image's current mesh, and `AlphaAt` looks it up in a copy of the sprite's
 * pixels, which is read anew when the sprite changes.
 */
#include "framework/ui/controls/CorvaneUIAlphaButton.h"

#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneUIAlphaButton);

namespace {

constexpr float AlphaThreshold = 0.5f;
/// So that no point falls between two triangles.
constexpr float SeamSlack = 1e-4f;

/// None where the mesh draws nothing.
std::optional<Vec2> UvAt(const Mesh& mesh, Vec2 point) {
    for (auto rest = std::span(mesh.vertices); rest.size() >= 3; rest = rest.subspan(3)) {
        const Vertex &a = rest[0], &b = rest[1], &c = rest[2];
        // The inverse turns a point into its shares of the two edges from `a`. With corners (0,
        // 0), (10, 0) and (0, 10), the point (2, 3) gives 0.2 and 0.3, leaving 0.5 for `a`: none
        // is negative, so it is inside. A triangle without area has no inverse.
        const auto toShares = Affine{b.position - a.position, c.position - a.position, a.position}.Inverse();
        if (!toShares) continue;
        const Vec2 share = toShares->Apply(point);
        if (std::min({share.x, share.y, 1 - share.x - share.y}) >= -SeamSlack)
            return Affine{b.uv - a.uv, c.uv - a.uv, a.uv}.Apply(share);
    }
    return std::nullopt;
}

Bitmap PixelsOf(const Sprite& sprite) {
    const Bitmap page = sprite.texture->ToBitmap();
    const Vec2 size(page.size.width, page.size.height), corner = sprite.uv.Min() * size, part = sprite.uv.Size() * size;
    return page.Cropped({RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(part.x), RoundToInt(part.y)});
}

}  // namespace

void CorvaneUIAlphaButton::Start() {
    _image = GetNode().Get<Image>();
    _image->SetHitTarget(false);
}

bool CorvaneUIAlphaButton::ContainsPoint(Vec2 world) const {
    if (!_image || !_image->IsRunning() || !_image->ContainsPoint(world)) return false;
    // With no picture to read, the whole image takes taps.
    if (!_image->GetSprite() || !_image->GetSprite()->texture) return true;
    const auto uv = UvAt(_image->CurrentMesh(), GetNode().ToLocal(world));
    return uv && AlphaAt(*uv) >= AlphaThreshold;
}

float CorvaneUIAlphaButton::AlphaAt(Vec2 uv) const {
    // Compares the pointer only, so later changes to the same sprite's pixels are not noticed.
    if (const SpritePtr& sprite = _image->GetSprite(); sprite != _pixelsOf) {
        _pixels = PixelsOf(*sprite);
        _pixelsOf = sprite;
    }
    if (_pixels.pixels.empty()) return 1;
    const Vec2 fraction = (uv - _pixelsOf->uv.Min()) / _pixelsOf->uv.Size();
    // A share of 1 on a side of 64 would give 64, one past the end, and is held to 63.
    const auto pixel = [](float share, int side) { return std::min(FloorToInt(Clamp01(share) * side), side - 1); };
    return _pixels.At(pixel(fraction.x, _pixels.size.width), pixel(fraction.y, _pixels.size.height)).a;
}

}  // namespace keepsake

/*
 * Draws a texture as one quad in its node's rectangle, where the fit narrows either the part of
 * the texture shown or the rectangle itself. BuildMesh keeps the pixel size it worked with, which
 * IsMeshOutdated compares with the present one.
 */
#include "engine/render/RawImage.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(RawImage);

namespace {

/// That fraction of the rectangle's size, lying towards `focus`.
Rect PartOf(const Rect& rect, Vec2 fraction, Vec2 focus) {
    const Vec2 corner = rect.Min() + rect.Size() * (1.0f - fraction) * focus;
    return Rect::FromCorners(corner, corner + rect.Size() * fraction);
}

}  // namespace

void RawImage::Bind(Binder& layout) {
    Graphic::Bind(layout);
    layout.Value("fit", &RawImage::SetFit);
    layout.Value("focus", &RawImage::SetFocus);
    layout.Value("radius", &RawImage::SetCornerRadius);
}

void RawImage::SetTexture(TexturePtr texture) {
    if (!Change(_texture, texture)) return;
    // A hidden image is not built again, and must not keep a large picture alive.
    DropMesh();
    PreferredSizeChanged.Emit();
}

void RawImage::SetNativeSize() {
    if (_texture) GetNode().SetSize(ShownPixels());
}

Vec2 RawImage::ShownPixels() const {
    return _texture ? glm::abs(_uvRect.Size()) * Vec2(_texture->Width(), _texture->Height()) : Vec2(0);
}

void RawImage::BuildMesh(Mesh& mesh) {
    // Noted before the early return, or a node with an empty rectangle would stay outdated.
    _builtFor = ShownPixels();
    Rect rect = GetNode().LocalRect(), shown = _uvRect;
    if (!_texture || rect.Empty()) return;

    if (_builtFor.x > 0 && _builtFor.y > 0) {
        // 100 x 100 pixels in a 200 x 100 node stretch by (2, 1): Cover then shows (1, 0.5) of the
        // picture, and Contain fills (0.5, 1) of the node.
        const Vec2 stretch = rect.Size() / _builtFor;
        if (_fit == PictureFit::Cover) shown = PartOf(shown, stretch / std::max(stretch.x, stretch.y), _focus);
        if (_fit == PictureFit::Contain) rect = PartOf(rect, std::min(stretch.x, stretch.y) / stretch, _focus);
    }
    mesh.Use(_texture);
    // The part counts from the bottom and the mesh from the top: y 0 with height 0.25 starts at
    // 0.75.
    mesh.AddRoundedQuad(rect, {shown.x, 1 - shown.Max().y, shown.width, shown.height}, GetColor(), _cornerRadius);
}

}  // namespace keepsake

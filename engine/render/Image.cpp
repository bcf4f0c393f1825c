/*
 * Builds the mesh of a picture as a nine-part sliced sprite, a grid of tiles or a single quad with
 * optional round corners. A partial fill shortens a sliced bar before its quads are made; other
 * shapes are built whole and their vertices cut afterwards. Setters that go through `Change` mark
 * the mesh stale, and the next drawing builds it.
 */
#include "engine/render/Image.h"

#include "engine/core/Math.h"
#include "engine/render/MeshCutting.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(Image);
KEEPSAKE_IMPLIED_BY(Image, "sprite");

namespace {

/// Tiles grow rather than pass this count along a side.
constexpr float MaxTilesAcross = 64;

bool IsRing(FillMode fill) {
    return fill == FillMode::Clockwise || fill == FillMode::CounterClockwise;
}

Rect FilledPart(Rect rect, FillMode fill, float amount) {
    // The fill is named after the edge it starts from, so that edge must stay put. At a quarter of
    // a 200 wide rectangle, `Right` moves x by 150 and leaves a width of 50. The shift uses the
    // full width, so it comes before the shrinking.
    if (fill == FillMode::Right) rect.x += rect.width * (1 - amount);
    if (fill == FillMode::Top) rect.y += rect.height * (1 - amount);
    (fill == FillMode::Left || fill == FillMode::Right ? rect.width : rect.height) *= amount;
    return rect;
}

/// A sliced bar that is shorter than its two ends keeps them round by getting thinner.
Rect SlicedBar(const Rect& rect, FillMode fill, float amount, Vec2 ends) {
    const Rect part = FilledPart(rect, fill, amount);
    const int along = fill == FillMode::Left || fill == FillMode::Right ? 0 : 1;
    const float fullEnds = std::min(ends[along], rect.Size()[along]);
    Vec2 size = part.Size();
    // With ends of 20 together, a bar cut to 5 long gets sqrt(5 / 20), half its thickness. Ends of
    // 0 do not reach the division, as no length is below 0.
    if (size[along] < fullEnds) size[1 - along] *= std::sqrt(size[along] / fullEnds);
    return Rect::FromCorners(part.Center() - size / 2.0f, part.Center() + size / 2.0f);
}

Vec2 BorderSum(const Sprite& sprite) {
    return {sprite.border.left + sprite.border.right, sprite.border.top + sprite.border.bottom};
}

/// A sprite that is sliced along one axis only, such as a pill, is scaled whole to fit the other.
float NaturalBorderScale(const Sprite& sprite, const Rect& rect) {
    // A sprite 32 high with borders at left and right only, in a rectangle 48 high, gets 1.5. With
    // no borders at all, the width decides.
    for (const int axis : {0, 1})
        if (BorderSum(sprite)[axis] == 0) return rect.Size()[axis] / sprite.size[axis];
    return 1;
}

void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& rect, float borderScale, Color color) {
    const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
    // Borders that do not fit shrink alike on both axes, so that corners keep their shape.
    float scale = borderScale;
    // Borders of 40 in a width of 30 bring the scale down to 0.75, where the two inner lines meet
    // and the middle column is empty.
    for (const int axis : {0, 1})
        if (const float sum = BorderSum(sprite)[axis]; sum > 0) scale = std::min(scale, rect.Size()[axis] / sum);

    const Vec2 lines[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    // Matches `lines` entry for entry. The quads below take the upper line's v first, as v runs
    // against y.
    const Vec2 uv[] = {sprite.UvAt(Vec2(0)), sprite.UvAt(low / sprite.size), sprite.UvAt(1.0f - high / sprite.size),
                       sprite.UvAt(Vec2(1))};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell = Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            // A side without a border gives cells of no size, so a pill sliced along one axis
            // needs three quads instead of nine.
            if (!cell.Empty())
                mesh.AddQuad(cell, Rect::FromCorners({uv[x].x, uv[y + 1].y}, {uv[x + 1].x, uv[y].y}), color);
        }
    }
}

void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& rect, float scale, Color color) {
    // A tile 10 wide across 1000 would need 100 columns, so it grows to 1000 / 64 = 15.625 and
    // makes 64.
    const Vec2 tile = glm::max(sprite.size * scale, rect.Size() / MaxTilesAcross);
    const int columns = CeilToInt(rect.width / tile.x), rows = CeilToInt(rect.height / tile.y);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 corner = rect.Min() + tile * Vec2(column, row);
            const Rect cell = Rect::FromCorners(corner, glm::min(corner + tile, rect.Max()));
            // Tiles at the far edges are cut, not squeezed: 40 wide tiles across 100 leave 20 for
            // the third, which shows half of the sprite.
            const Vec2 shown = cell.Size() / tile;
            mesh.AddQuad(cell, Rect::FromCorners(sprite.UvAt({0, shown.y}), sprite.UvAt({shown.x, 0})), color);
        }
    }
}

Rect WithAspect(const Rect& rect, Vec2 proportions, Vec2 pivot) {
    // Takes the largest size that fits, and the pivot shares out the spare room. Proportions of 50
    // by 50 in 200 by 100 give 100 by 100, moved right by 50 at a pivot of 0.5.
    const Vec2 size = proportions * std::min(rect.width / proportions.x, rect.height / proportions.y);
    const Vec2 corner = rect.Min() + (rect.Size() - size) * pivot;
    return Rect::FromCorners(corner, corner + size);
}

}  // namespace

void Image::Bind(Binder& layout) {
    Graphic::Bind(layout);
    layout.Value("sprite", &Image::SetLayoutSprite);
    layout.Value("type", &Image::SetType);
    layout.Value("fill", &Image::SetFill);
    layout.Value("amount", &Image::SetFillAmount);
    layout.Value("keepAspect", &Image::SetKeepAspect);
    layout.Value("borderScale", &Image::SetBorderScale);
    layout.Value("radius", &Image::SetCornerRadius);
    layout.Value("blend", &Image::SetBlend);
}

void Image::SetSprite(SpritePtr sprite) {
    if (Change(_sprite, sprite)) PreferredSizeChanged.Emit();
}

void Image::SetSpriteName(std::string_view name) {
    // A name for which the library gives no sprite leaves the present one showing.
    if (SpritePtr sprite = SpriteLibrary::Get(name)) SetSprite(std::move(sprite));
}

void Image::SetLayoutSprite(SpritePtr sprite) {
    SetSprite(std::move(sprite));
    if (!_sprite) return;
    Node& node = GetNode();
    Vec2 size = node.SizeDelta();
    // Fills in the sprite's size only on an axis left at 0 whose anchors coincide; sizes already
    // set, and axes with anchors apart, stay as they are.
    for (const int axis : {0, 1})
        if (size[axis] == 0 && node.AnchorMin()[axis] == node.AnchorMax()[axis]) size[axis] = _sprite->size[axis];
    node.SetSizeDelta(size);
}

void Image::SetNativeSize() {
    if (_sprite) GetNode().SetSize(_sprite->NativeSize());
}

void Image::SetFillAmount(float amount) {
    Change(_fillAmount, Clamp01(amount));
}

ImageType Image::EffectiveType() const {
    // Without a sprite the answer is `Simple` whatever was asked for, which lets the sliced and
    // tiled cases dereference `_sprite`.
    if (!_sprite) return ImageType::Simple;
    if (_type != ImageType::Auto) return _type;
    return _sprite->HasBorder() ? ImageType::Sliced : ImageType::Simple;
}

void Image::BuildMesh(Mesh& mesh) {
    Rect rect = GetNode().LocalRect();
    const bool partial = _fill != FillMode::None && _fillAmount < 1;
    // Returning here leaves the mesh empty. It also keeps sprites without area away from the
    // divisions by their size.
    if (rect.Empty() || (partial && _fillAmount == 0) || (_sprite && _sprite->size.x * _sprite->size.y <= 0)) return;

    mesh.Use(_sprite ? _sprite->texture : nullptr, _blend);
    switch (EffectiveType()) {
        case ImageType::Sliced: {
            const float scale = _borderScale * NaturalBorderScale(*_sprite, rect);
            if (partial && !IsRing(_fill)) {
                // The shortened bar keeps both ends, where a cut would slice one off, so this
                // returns before the cutting below. Ring fills go on to it.
                const Rect bar = SlicedBar(rect, _fill, _fillAmount, BorderSum(*_sprite) * scale);
                return AddSliced(mesh, *_sprite, bar, scale, GetColor());
            }
            AddSliced(mesh, *_sprite, rect, scale, GetColor());
            break;
        }
        case ImageType::Tiled: AddTiled(mesh, *_sprite, rect, _borderScale, GetColor()); break;
        default:
            // Changes `rect` itself, so that a partial fill below is measured on the picture as
            // shown, not on the whole node.
            if (_sprite && _keepAspect) rect = WithAspect(rect, _sprite->size, GetNode().Pivot());
            mesh.AddRoundedQuad(rect, _sprite ? _sprite->uv : Rect{}, GetColor(), _cornerRadius);
    }

    if (!partial) return;
    // Rings keep a sector around the centre; the rest keep the filled part, with the picture at
    // its full scale.
    if (IsRing(_fill))
        CutToSector(mesh.vertices, rect.Center(), _fillAmount, _fill == FillMode::Clockwise);
    else
        CutToRect(mesh.vertices, FilledPart(rect, _fill, _fillAmount));
}

}  // namespace keepsake

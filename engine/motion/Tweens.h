#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

namespace keepsake {

enum class PathShape { Straight, Smooth };

/// A shake that jumps from point to point: `vibrato` swings in all, each of `strength` in a direction turned from
/// straight back by up to `randomness` degrees either way, smaller and smaller when it fades out.
struct ShakeShape {
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};

/// Makes tweens and finds them again. Each has a target, and dies with it. A tween reads its start value when it
/// starts, and takes its full time even when there is no way to go.
class Tweens {
public:
    /// `Node::Position`, from the anchors.
    static Tween Move(Node& node, Vec2 to, float seconds);
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween MoveY(Node& node, float to, float seconds);
    static Tween MoveWorld(Node& node, Vec2 to, float seconds);
    /// To wherever `target` is in the world at each frame, so that it arrives though the target moves. Once the target
    /// is gone it heads for where the target was last.
    static Tween MoveWorldTo(Node& node, const Node& target, float seconds);
    /// From where the node is, through these world points, at an even pace before easing.
    static Tween MoveAlong(Node& node, std::vector<Vec2> points, float seconds, PathShape shape = PathShape::Smooth);
    static Tween Scale(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
    static Tween Rotate(Node& node, float toDegrees, float seconds);
    /// `Node::SizeDelta`.
    static Tween Resize(Node& node, Vec2 to, float seconds);
    /// `Node::Alpha`: the node and all below it.
    static Tween Fade(Node& node, float to, float seconds);

    /// These die down and end where they began. `vibrato` is swings a second.
    static Tween Shake(Node& node, float seconds, Vec2 strength, int vibrato = 10);
    /// Ends where it began.
    static Tween Shake(Node& node, float seconds, const ShakeShape& shape);
    static Tween ShakeRotation(Node& node, float seconds, float degrees, int vibrato = 10);
    static Tween PunchScale(Node& node, float punch, float seconds, int vibrato = 10);

    /// For a graphic: anything with `GetColor` and `SetColor`.
    template <class Graphic>
    static Tween Tint(Graphic& graphic, Color to, float seconds) {
        return To<Color>(
            graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](Color color) { graphic.SetColor(color); },
            to, seconds);
    }
    template <class Graphic>
    static Tween Fade(Graphic& graphic, float to, float seconds) {
        return To<float>(
            graphic, [&graphic] { return graphic.GetColor().a; },
            [&graphic](float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); }, to, seconds);
    }

    /// The target is the callback's owner.
    static Tween Value(float from, float to, float seconds, Callback<float> apply);
    static Tween Delay(float seconds, Callback<> call);
    static Sequence MakeSequence(const Object& target);

    /// Any value that `target` holds. The two functions are called only while it lives.
    template <class T>
    static Tween To(const Object& target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
        return Custom(&target, seconds, [get = std::move(get), set = std::move(set), to]() -> Apply {
            return [from = get(), set, to](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
        });
    }

    /// These see a sequence by its own target and id, not by those of its parts.
    static void Kill(const Object& target);
    static void Kill(std::string_view id);
    static void Complete(const Object& target);
    static bool IsTweening(const Object& target);

private:
    using Apply = std::function<void(float)>;

    /// `begin` runs when the tween starts, and returns what shows each eased progress.
    static Tween Custom(const Object* target, float seconds, std::function<Apply()> begin);
};

}  // namespace keepsake

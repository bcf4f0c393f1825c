/*
 * Makes the tweens and keeps those outside a sequence in one player, which ticks them once per
 * turn of its phase. The factories end in Custom, or add a bare state for a delay or a sequence.
 * Custom stores a `begin` function that runs only when the tween starts; it reads the start value
 * then and returns the function that shows each progress. The calls that kill, complete or look
 * for tweens walk the same list.
 */
#include "engine/motion/Tweens.h"

#include <random>

#include "engine/core/PerRun.h"
#include "engine/motion/TweenState.h"
#include "engine/scene/Stage.h"

namespace keepsake {
namespace {

/// Owns the tweens that are not in a sequence, and moves them in the order they were made.
class TweenPlayer : public Object {
public:
    TweenPlayer() { Stage::Current().On(Phase::Tweens).Add(this, &TweenPlayer::Tick); }

    std::shared_ptr<TweenState> Add(const Object* target, float seconds) {
        const auto& tween = _tweens.emplace_back(std::make_shared<TweenState>());
        tween->target = target;
        // Tells a tween that never had a target, which runs freely, from one whose target is gone,
        // which must end.
        tween->needsTarget = target != nullptr;
        tween->length = std::max(0.0f, seconds);
        return tween;
    }

    /// Leaves out the tweens that `visit` itself makes.
    template <class Visit>
    void ForEach(Visit visit) {
        // Goes by index, with the count taken first, because `visit` may run callbacks that make
        // tweens and so reallocate the list. The states themselves stay where they are, and new
        // ones wait for the next walk.
        for (size_t i = 0, count = _tweens.size(); i < count; ++i)
            if (TweenState& tween = *_tweens[i]; !tween.inSequence && !tween.dead) visit(tween);
    }

private:
    void Tick() {
        ForEach([](TweenState& tween) { tween.Tick(); });
        // The only place that removes tweens, after the walk, so a kill within a callback never
        // shifts the list under a loop. A tween taken into a sequence lives on through its
        // `parts`.
        std::erase_if(_tweens, [](const auto& tween) { return tween->dead || tween->inSequence; });
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

PerRun<TweenPlayer> player;

template <class Visit>
void ForEachTween(Visit visit) {
    if (player.IfMade()) player->ForEach(visit);
}

template <class T>
Tween Property(Node& node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
    return Tweens::To<T>(
        node, [&node, get] { return (node.*get)(); }, [&node, set](T value) { (node.*set)(value); }, to, seconds);
}

Tween MoveOnAxis(Node& node, int axis, float to, float seconds) {
    // Reads the position anew each time and changes one axis, so that MoveX and MoveY can run on a
    // node together.
    const auto set = [&node, axis](float value) {
        Vec2 position = node.Position();
        position[axis] = value;
        node.SetPosition(position);
    };
    return Tweens::To<float>(
        node, [&node, axis] { return node.Position()[axis]; }, set, to, seconds);
}

/// A wave of that many swings, which starts at 0 and dies down to 0.
float DyingWave(float t, float swings) {
    // A swing is half a sine wave, and there are at least two, one to each side. With 2 swings it
    // is 0.75 at t = 0.25 and -0.25 at t = 0.75. The last factor brings it to 0 at the end even
    // when the swings are not a whole number.
    return std::sin(t * std::max(swings, 2.0f) * Pi) * (1 - t);
}

/// A Catmull-Rom curve through the points, as many short straight pieces.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
    constexpr int PiecesPerSpan = 16;
    std::vector<Vec2> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The first and last points stand in for the neighbours they lack.
        const Vec2 before = points[i == 0 ? 0 : i - 1], from = points[i], to = points[i + 1];
        const Vec2 after = points[std::min(i + 2, points.size() - 1)];
        const Vec2 leaving = (to - before) * 0.5f, arriving = (after - from) * 0.5f, span = to - from;
        for (int piece = 0; piece < PiecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / PiecesPerSpan;
            // Gives `from` at t = 0 and would give `to` at t = 1, which is left to the next span.
            curve.push_back(from + t * (leaving + t * (3.0f * span - 2.0f * leaving - arriving +
                                                       t * (leaving + arriving - 2.0f * span))));
        }
    }
    // Closes the last span, so 3 points become 2 * 16 + 1 = 33. There must be at least one point.
    curve.push_back(points.back());
    return curve;
}

Vec2 PointAlong(const std::vector<Vec2>& points, float share) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    // Walks the line by length, not by point, which keeps the pace even over pieces of different
    // size. With pieces of 3 and 1, a share of 0.9 is 3.6 along, so 0.6 into the second. From a
    // share of 1 on, the loop is skipped and the last point comes back exactly, free of rounding.
    float left = total * share;
    for (size_t i = 1; i < points.size() && share < 1; ++i) {
        const float piece = glm::distance(points[i - 1], points[i]);
        if (left < piece && piece > 0) return Lerp(points[i - 1], points[i], left / piece);
        left -= piece;
    }
    return points.back();
}

}  // namespace

Tween Tweens::Custom(const Object* target, float seconds, std::function<Apply()> begin) {
    const auto tween = player->Add(target, seconds);
    tween->begin = std::move(begin);
    return Tween(tween);
}

Tween Tweens::Move(Node& node, Vec2 to, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tweens::MoveX(Node& node, float to, float seconds) {
    return MoveOnAxis(node, 0, to, seconds);
}

Tween Tweens::MoveY(Node& node, float to, float seconds) {
    return MoveOnAxis(node, 1, to, seconds);
}

Tween Tweens::MoveWorld(Node& node, Vec2 to, float seconds) {
    return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween Tweens::MoveWorldTo(Node& node, const Node& target, float seconds) {
    return Custom(&node, seconds, [&node, target = Ref<const Node>(target)]() -> Apply {
        // If the target is gone before the start, `last` is the node's own place and it stays
        // there.
        return [&node, target, from = node.WorldPosition(),
                last = target ? target->WorldPosition() : node.WorldPosition()](float t) mutable {
            if (target) last = target->WorldPosition();
            node.SetWorldPosition(t == 1 ? last : LerpUnclamped(from, last, t));
        };
    });
}

Tween Tweens::MoveAlong(Node& node, std::vector<Vec2> points, float seconds, PathShape shape) {
    return Custom(&node, seconds, [&node, points = std::move(points), shape]() mutable -> Apply {
        // Starts the path at the node without doubling a point that is there already. It also
        // ensures that the helpers get at least one point.
        if (points.empty() || points.front() != node.WorldPosition())
            points.insert(points.begin(), node.WorldPosition());
        if (shape == PathShape::Smooth) points = Smoothed(points);
        return [&node, points](float t) { node.SetWorldPosition(PointAlong(points, t)); };
    });
}

Tween Tweens::Scale(Node& node, Vec2 to, float seconds) {
    return Property<Vec2>(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween Tweens::Rotate(Node& node, float toDegrees, float seconds) {
    return Property(node, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}

Tween Tweens::Resize(Node& node, Vec2 to, float seconds) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Tweens::Fade(Node& node, float to, float seconds) {
    return Property(node, &Node::Alpha, &Node::SetAlpha, to, seconds);
}

Tween Tweens::Shake(Node& node, float seconds, Vec2 strength, int vibrato) {
    // Two waves out of step look random, and take no draws from the game's source of chance.
    constexpr float Detune = 1.37f;
    // Linear, since the default ease would hurry the first swings and stretch the last. `rest` is
    // read at the start: completing the shake returns the node there, but killing it midway leaves
    // it where it is.
    return Custom(&node, seconds,
                  [&node, strength, swings = vibrato * seconds]() -> Apply {
                      return [&node, strength, swings, rest = node.Position()](float t) {
                          node.SetPosition(rest + strength * Vec2(DyingWave(t, swings), DyingWave(t, swings * Detune)));
                      };
                  })
        .SetEase(Ease::Linear);
}

Tween Tweens::Shake(Node& node, float seconds, const ShakeShape& shape) {
    // The turns come from a source of the shake's own, so that no shake takes a draw from the game's chance.
    const int swings = std::max(shape.vibrato, 1);
    std::vector<Vec2> points{Vec2(0)};
    // Seeded by the number of swings, so equal shapes shake alike every time. `randomness` must
    // not be negative, as the distribution needs its bounds in order.
    std::minstd_rand turns(static_cast<unsigned>(swings));
    std::uniform_real_distribution<float> turn(-shape.randomness, shape.randomness);
    float degrees = turn(turns);
    for (int i = 0; i < swings; ++i) {
        // With a strength of 8 and 4 swings, fading gives 8, 6, 4 and 2.
        const float reach = shape.fadeOut ? shape.strength * static_cast<float>(swings - i) / swings : shape.strength;
        const float radians = degrees * Pi / 180;
        points.push_back(reach * Vec2(std::cos(radians), std::sin(radians)));
        degrees += 180 + turn(turns);
    }
    points.push_back(Vec2(0));
    return Custom(&node, seconds,
                  [&node, points = std::move(points)]() -> Apply {
                      return [&node, points, rest = node.Position()](float t) {
                          const float along = t * static_cast<float>(points.size() - 1);
                          // Held to the last piece, because t = 1 falls on the last point, which
                          // has none after it. For 10 swings there are 12 points: t = 1 gives 11,
                          // so piece 10 is shown at its very end.
                          const size_t from = std::min(static_cast<size_t>(along), points.size() - 2);
                          node.SetPosition(rest + Lerp(points[from], points[from + 1], along - from));
                      };
                  })
        .SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(Node& node, float seconds, float degrees, int vibrato) {
    return Custom(&node, seconds,
                  [&node, degrees, swings = vibrato * seconds]() -> Apply {
                      return [&node, degrees, swings, rest = node.Rotation()](float t) {
                          node.SetRotation(rest + degrees * DyingWave(t, swings));
                      };
                  })
        .SetEase(Ease::Linear);
}

Tween Tweens::PunchScale(Node& node, float punch, float seconds, int vibrato) {
    return Custom(&node, seconds,
                  [&node, punch, swings = vibrato * seconds]() -> Apply {
                      return [&node, punch, swings, rest = node.Scale()](float t) {
                          // Adds to the scale instead of multiplying it, by the same amount on
                          // both axes.
                          node.SetScale(rest + punch * DyingWave(t, swings));
                      };
                  })
        .SetEase(Ease::Linear);
}

Tween Tweens::Value(float from, float to, float seconds, Callback<float> apply) {
    return Custom(apply.Owner(), seconds,
                  [=]() -> Apply { return [=](float t) { apply(t == 1 ? to : LerpUnclamped(from, to, t)); }; });
}

Tween Tweens::Delay(float seconds, Callback<> call) {
    // The wait is the tween's length, not its delay, so Duration includes it and OnStart comes
    // before the wait.
    return Tween(player->Add(call.Owner(), seconds)).OnComplete(call);
}

Sequence Tweens::MakeSequence(const Object& target) {
    Sequence sequence(player->Add(&target, 0));
    // The ease of a sequence bends the time of all its parts, so the default would rush the early
    // ones. Fill the sequence before the next turn, as an empty one has no length and completes in
    // it.
    sequence.SetEase(Ease::Linear);
    return sequence;
}

void Tweens::Kill(const Object& target) {
    ForEachTween([&](TweenState& tween) {
        if (tween.target == &target) tween.Kill();
    });
}

void Tweens::Kill(std::string_view id) {
    ForEachTween([&](TweenState& tween) {
        // Tweens without an id have an empty one, so an empty `id` must match nothing.
        if (!id.empty() && tween.id == id) tween.Kill();
    });
}

void Tweens::Complete(const Object& target) {
    ForEachTween([&](TweenState& tween) {
        // Reaches paused and delayed tweens too.
        if (tween.target == &target) tween.Complete();
    });
}

bool Tweens::IsTweening(const Object& target) {
    bool found = false;
    // Paused and delayed tweens count, but one that is running its own completion callback no
    // longer does.
    ForEachTween([&](const TweenState& tween) { found |= tween.target == &target && tween.IsActive(); });
    return found;
}

}  // namespace keepsake

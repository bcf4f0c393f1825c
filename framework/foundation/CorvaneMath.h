#pragma once

#include <concepts>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "framework/foundation/CorvaneListPool.h"

namespace keepsake {

/// Distances, headings, and draws from the engine's source of chance.
class CorvaneMath {
public:
    /// The point of the world under a point of the screen, given in pixels from its bottom left corner.
    static Vec3 GetWorldPos(Vec2 screenPoint);
    static float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
    /// The length of the line through all the points.
    static float Distance(std::span<const Vec3> points);
    /// The heading from one point to another in the x-y plane, in degrees from -180 to 180.
    static float Atan2(Vec3 from, Vec3 to);

    /// `max` is never drawn.
    static int RandomRange(int min, int max) { return Random::Range(min, max); }
    static int RandomRange(int max) { return Random::Range(0, max); }
    /// `max` may be drawn.
    static float RandomFloatRange(float min, float max) { return Random::Range(min, max); }
    static float RandomFloatRange(float max) { return Random::Range(0.0f, max); }

    /// An index, each as likely as its weight; -1 when no weight is above 0. A negative weight counts as 0.
    static int WeightRandom(const std::vector<int>& weights);
    static int WeightRandom(const std::vector<float>& weights);
    /// `weightOf` gives an int or a float; it may be a pointer to a member.
    template <class T, std::invocable<const T&> Selector>
    static int WeightRandom(const std::vector<T>& items, Selector weightOf) {
        using Pool = CorvaneListPool<std::remove_cvref_t<std::invoke_result_t<Selector, const T&>>>;
        auto weights = Pool::Spawn();
        for (const T& item : items) weights.push_back(std::invoke(weightOf, item));
        const int picked = WeightRandom(weights);
        Pool::Despawn(std::move(weights));
        return picked;
    }
    template <class T>
    using PredicateInt = std::function<int(const T&)>;
    template <class T>
    static int WeightRandomPI(const std::vector<T>& items, const std::type_identity_t<PredicateInt<T>>& weightOf) {
        return WeightRandom(items, weightOf);
    }

    /// The index that a draw from 0 to the sum of the weights, both included, stands for.
    static int IndexOfDraw(const std::vector<float>& weights, float draw);
};

using CorvaneWeightRandomUtility = CorvaneMath;

}  // namespace keepsake

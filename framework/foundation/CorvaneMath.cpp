#include "framework/foundation/CorvaneMath.h"

#include "engine/core/Math.h"
#include "framework/foundation/CorvaneVectorUtils.h"

namespace keepsake {

namespace {

template <class Weight>
int FindDrawn(const std::vector<Weight>& weights, Weight draw) {
    int lastPossible = -1;
    for (int i = 0; i < std::ssize(weights); ++i) {
        if (weights[i] <= 0) continue;
        draw -= weights[i];
        if (draw < 0) return i;
        lastPossible = i;
    }
    return lastPossible;  // A float draw can be the whole sum.
}

}  // namespace

Vec3 CorvaneMath::GetWorldPos(Vec2 screenPoint) {
    return CorvaneVectorUtils::ScreenPointToWorldPoint(screenPoint, 0);
}

float CorvaneMath::Distance(std::span<const Vec3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

float CorvaneMath::Atan2(Vec3 from, Vec3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / Pi;
}

int CorvaneMath::WeightRandom(const std::vector<int>& weights) {
    int sum = 0;
    for (const int weight : weights) sum = SaturatingAdd(sum, std::max(weight, 0));
    return FindDrawn(weights, RandomRange(sum));
}

int CorvaneMath::WeightRandom(const std::vector<float>& weights) {
    float sum = 0;
    for (const float weight : weights) sum += std::max(weight, 0.0f);
    return IndexOfDraw(weights, RandomFloatRange(sum));
}

int CorvaneMath::IndexOfDraw(const std::vector<float>& weights, float draw) {
    return FindDrawn(weights, draw);
}

}  // namespace keepsake

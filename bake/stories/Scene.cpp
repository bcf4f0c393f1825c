/*
 * Feeds the contents of a scene into a job key in a fixed order, so that a different drawing,
 * movement or seed gives the key different input.
 */
#include "bake/stories/Scene.h"

#include <fmt/format.h>

namespace keepsake::bake {

namespace {

void AddLayer(const Layer& layer, JobKey& key) {
    for (const std::string& drawing : layer.drawings) key.Add(drawing);
    for (const auto& [pivot, degrees, shift, beats] : layer.sways)
        key.Add(fmt::format("{} {} {} {} {} {}", pivot.x, pivot.y, degrees, shift.x, shift.y, beats));
}

void AddDrift(const Drift& drift, JobKey& key) {
    // The binding must name every member of Drift, so adding one stops the build here until the
    // key takes it in.
    const auto& [drawing, count, from, to, size, travel, wander, spin, flaps, lives, fades] = drift;
    key.Add(drawing).Add(fmt::format("{} {} {} {} {} {}", count, size, spin, flaps, lives, fades));
    for (const Point point : {from, to, travel, wander}) key.Add(point.x).Add(point.y);
}

}  // namespace

void Scene::AddTo(JobKey& key) const {
    for (const Plane& plane : planes) {
        // Marks the start of a plane, even an empty one. Without it, a layer moved to the next
        // plane could leave the sequence unchanged.
        key.Add("plane");
        for (const Layer& layer : plane.layers) AddLayer(layer, key);
        for (const Drift& drift : plane.drifts) AddDrift(drift, key);
    }
    key.Add(fmt::format("{} {} {} {} {}", face.x, face.y, faceRadius, rimLight, seed));
    for (const Drift& drift : celebration) AddDrift(drift, key);
}

}  // namespace keepsake::bake

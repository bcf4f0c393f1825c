#pragma once

#include <random>
#include <vector>

#include "bake/stories/Cutout.h"
#include "bake/stories/Scene.h"

namespace keepsake::bake {

/// The members of one drift, scattered once and then placed by the time alone, so that they loop with the scene.
class Flock {
public:
    /// `drift` must outlive the flock.
    Flock(const Drift& drift, double pixelsPerUnit, std::mt19937& random);

    /// Members fade away within `clearRadius` of `keepClear`, so that none sits on a face.
    void Paint(cairo_t* context, double seconds, double opacity, Point keepClear, double clearRadius) const;

private:
    struct Member {
        Point middle;
        double size;
        double age;    ///< At the start, as a share of its life.
        double phase;  ///< Of its wandering and turning, in radians.
    };

    const Drift& _drift;
    Cutout _sprite;
    std::vector<Member> _members;
};

}  // namespace keepsake::bake

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bake/core/JobKey.h"

// A story picture taken apart into what is needed to paint it at any moment. Lengths are in picture units, from the top
// left; angles are in degrees, clockwise.

namespace keepsake::bake {

inline constexpr double PictureWidth = 600;
inline constexpr double PictureHeight = 800;
/// How far layers are drawn beyond each edge of the picture, so that they can move without uncovering anything.
inline constexpr double PictureBleed = 24;
/// Every movement in a scene repeats after this time.
inline constexpr double LoopSeconds = 4;
/// The side of the square, around the origin, that holds the sprite of a drift.
inline constexpr double DriftSpriteSize = 96;

struct Point {
    double x = 0;
    double y = 0;
};

/// A to and fro around the rest position.
struct Sway {
    Point pivot;
    double degrees = 0;
    Point shift;
    int beats = 1;  ///< In a loop.
};

enum class Expression { Posed, Blinking, Afterwards };

struct Layer {
    /// A whole SVG document; for a face there is one for each Expression.
    std::vector<std::string> drawings;
    /// The outermost first: a forearm sways with the body, then around its elbow.
    std::vector<Sway> sways;
};

/// A flock of small things that cross or hover: petals, rain, gulls. Each appears, travels and fades within its life.
struct Drift {
    std::string drawing;
    int count = 0;
    Point from;  ///< Corners of the area where they are at the middle of their lives.
    Point to;
    double size = 1;
    Point travel;
    Point wander;
    double spin = 0;  ///< Turns in a life; one that spins also starts at any angle.
    int flaps = 0;    ///< Wing beats or tumbles in a life.
    int lives = 1;    ///< In a loop.
    bool fades = true;
};

/// Things at one distance from the eye, which move together when the camera does.
struct Plane {
    std::vector<Layer> layers;
    std::vector<Drift> drifts;
};

struct Scene {
    enum Depth { Sky, Back, Figure, Front, DepthCount };

    std::array<Plane, DepthCount> planes;
    std::vector<Drift> celebration;  ///< Shown only when a grade is finished.
    Point face;
    double faceRadius = 0;
    uint32_t rimLight = 0;  ///< 0xRRGGBB, on the figure's upper right edges.
    int seed = 0;

    void AddTo(JobKey& key) const;
};

}  // namespace keepsake::bake

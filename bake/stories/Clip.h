#pragma once

#include "bake/stories/Scene.h"

namespace keepsake::bake {

/// How a scene is shown in one frame. The default is its still.
struct Moment {
    double seconds = 0;
    double zoom = 1;  ///< Towards the face, never below 1.
    Point pan;
    Expression expression = Expression::Posed;
    double celebration = 0;  ///< Opacity.
};

/// The three ways in which a scene is filmed.
enum class Clip {
    Open,    ///< Draws back from her face to show the place.
    Idle,    ///< Loops without a seam, starting on the still.
    Finish,  ///< Starts on the still and closes in, amid sparkles.
};

inline constexpr double LongestZoom = 1.16;

/// The end of the clip's asset name: "StoryOpen".
const char* SuffixOf(Clip clip);
double SecondsOf(Clip clip);
Moment MomentOf(Clip clip, double seconds);

}  // namespace keepsake::bake

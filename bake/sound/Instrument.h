#pragma once

#include <string_view>
#include <vector>

namespace keepsake::bake {

/// A timbre: a few sine partials that each die away at their own pace, and a breath of noise around the pitch.
struct Instrument {
    struct Partial {
        double ratio;  ///< To the note's frequency.
        float gain;
        double decaySeconds;  ///< To about a third, for the A above middle C; higher notes fade sooner.
    };

    std::string_view name;
    double attackSeconds = 0;
    double releaseSeconds = 0;  ///< How long a note rings on after its duration.
    std::vector<Partial> partials = {};
    Partial noise = {1, 0, 1};
    double vibrato = 0;  ///< Depth, as a share of the frequency.

    /// Throws std::runtime_error when there is none of that name.
    static const Instrument& Named(std::string_view name);

    /// One note in mono, with its release, gliding from `pitch` to `endPitch` (semitones, 60 being middle C).
    std::vector<float> Play(int pitch, int endPitch, double seconds) const;
};

}  // namespace keepsake::bake

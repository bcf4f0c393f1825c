#pragma once

#include <string_view>
#include <vector>

namespace keepsake::bake {

struct Instrument;

/// One sounding note. Pitches are semitones, 60 being middle C; the note glides from one to the other.
struct Note {
    const Instrument* instrument = nullptr;
    double startSeconds = 0;
    double seconds = 0;
    int pitch = 60;
    int endPitch = 60;
    float volume = 1;
    float pan = 0;  ///< -1 is left, 1 is right.
};

/// A piece of music or a sound effect, read from a note list:
///
///     tempo 90        # Beats a minute (60).
///     meter 3         # Beats in a bar (4). Every "|" must fall on a bar line.
///     length 12       # Beats. Without it the sound lasts until its last note has died away.
///     loop            # What rings past the end is heard at the start, so the seam is silent.
///     room 0.3        # Share of reverberation (0.2).
///     peak -6         # Level of the loudest sample, in dB (-3).
///
///     track harp volume 0.8 pan -0.3 at 3 repeat 2 strum 0.02 octave -1
///     C4:1 E4 G4:0.5 - | C4+E4+G4:3 | C5>G5:1 E5*0.5 -
///
/// A note is a pitch, or several joined by "+"; "-" is a rest and ">" a glide. ":beats" sets the duration of this and
/// the following notes, "*share" softens this one. A track starts at beat `at`; `strum` spreads a chord, in seconds a
/// note. Instrument.cpp lists the instruments.
struct Score {
    std::vector<Note> notes;
    double seconds = 0;  ///< 0 when the list gives no length.
    bool loops = false;
    float room = 0.2f;
    float peakDecibels = -3;

    /// Throws a BakeError, naming `fileName` and the line, on anything it does not understand.
    static Score Parse(std::string_view text, std::string_view fileName);
};

}  // namespace keepsake::bake

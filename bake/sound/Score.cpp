/*
 * Turns a note list into a flat list of notes timed in seconds. ScoreReader goes line by line:
 * settings come first, a "track" line opens a track, and the lines after it are its events until
 * the next one. Notes gather in the open track, and EndTrack copies them to the score once for
 * each repeat. Times are converted with the tempo as notes are read, so the tempo has to be known
 * before the first track. The reader's errors carry no position; Parse adds the file and the line.
 */
#include "bake/sound/Score.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "bake/core/BakeError.h"
#include "bake/sound/Instrument.h"

namespace keepsake::bake {
namespace {

constexpr int SemitonesInOctave = 12;
// Lets rounded durations pass: three notes of 0.333 beats end 0.001 short of the beat.
constexpr double BarLineTolerance = 0.01;

// The whole text must be one finite number, so "3x", "inf" and an empty text are refused.
double ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end() || !std::isfinite(value))
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    return value;
}

double ParsePositive(std::string_view text) {
    const double value = ParseNumber(text);
    if (value <= 0) throw std::runtime_error(fmt::format("'{}' must be above 0", text));
    return value;
}

/// "C4" is 60, "F#4" 66, "Bb3" 58.
int ParsePitch(std::string_view text) {
    // The place of a letter's first occurrence is its distance from C in semitones: C 0, D 2, E 4,
    // F 5, G 7, A 9, B 11. "A4" thus becomes (4 + 1) * 12 + 9 = 69. An empty text counts as an
    // unknown letter, which also keeps the check below from looking at its last character.
    const size_t step = text.empty() ? text.npos : std::string_view("CCDDEFFGGAAB").find(text.front());
    const bool sharp = text.size() == 3 && text[1] == '#';
    const bool flat = text.size() == 3 && text[1] == 'b';
    if (step == text.npos || (text.size() != 2 && !sharp && !flat) || text.back() < '0' || text.back() > '8')
        throw std::runtime_error(fmt::format("'{}' is not a pitch", text));
    return (text.back() - '0' + 1) * SemitonesInOctave + static_cast<int>(step) + sharp - flat;
}

/// Cuts `text` at the last `separator` and gives what followed it, or nothing.
std::string_view TakeSuffix(std::string_view& text, char separator) {
    const size_t at = text.rfind(separator);
    if (at == text.npos) return {};
    const std::string_view suffix = text.substr(at + 1);
    text = text.substr(0, at);
    return suffix;
}

class ScoreReader {
public:
    void ReadLine(const std::string& line) {
        std::istringstream stream(line);
        Words words;
        // A "#" opens a comment only at the start of a word, so the sharp in "F#4" survives.
        for (std::string word; stream >> word && word.front() != '#';) words.push_back(word);
        if (words.empty()) return;

        if (words.front() == "track") {
            EndTrack();
            // EndTrack has just reset the track, so no option of the previous one carries over.
            BeginTrack(words);
        } else if (!_track.voice.instrument) {
            ReadSetting(words);
        } else {
            for (const std::string& word : words) ReadEvent(word);
        }
    }

    // Closes the last track, which no further "track" line does. The score is moved out, so the
    // reader is spent afterwards.
    Score Finish() {
        EndTrack();
        // The length is kept in beats until here, because the tempo may be set after it. Without a
        // length this gives 0.
        _score.seconds = Seconds(_lengthBeats);
        if (_score.notes.empty()) throw std::runtime_error("there are no notes");
        // The synthesiser folds the sound back at the loop's length, so it cannot do without one.
        if (_score.loops && _lengthBeats == 0) throw std::runtime_error("a loop needs a length");
        return std::move(_score);
    }

private:
    using Words = std::vector<std::string>;

    struct Track {
        Note voice;
        double firstBeat = 0;
        double beatsPlayed = 0;
        double noteBeats = 1;
        double strumSeconds = 0;
        int repeats = 1;
        int transposition = 0;
        std::vector<Note> notes;
    };

    double Seconds(double beats) const { return beats * 60 / _tempo; }

    void ReadSetting(const Words& words) {
        const std::string& name = words.front();
        // A missing or surplus value becomes an empty text, which the number parsers refuse.
        const std::string value = words.size() == 2 ? words[1] : "";
        if (name == "loop")
            _score.loops = true;
        else if (name == "tempo")
            _tempo = ParsePositive(value);
        else if (name == "meter")
            _meter = ParsePositive(value);
        else if (name == "length")
            _lengthBeats = ParsePositive(value);
        else if (name == "room")
            _score.room = static_cast<float>(ParseNumber(value));
        else if (name == "peak")
            _score.peakDecibels = static_cast<float>(ParseNumber(value));
        else
            throw std::runtime_error(fmt::format("unknown setting '{}'", name));
    }

    void BeginTrack(const Words& words) {
        // "track", the instrument and pairs of name and value make an even count. This also
        // guarantees that words[1] exists.
        if (words.size() % 2 != 0) throw std::runtime_error("a track takes an instrument, then options with values");
        _track.voice.instrument = &Instrument::Named(words[1]);
        for (size_t i = 2; i < words.size(); i += 2) {
            const std::string& name = words[i];
            // Parsed before the name is looked at, so every option needs a number. A value out of
            // range falls through to the error at the end, like an unknown name.
            const double value = ParseNumber(words[i + 1]);
            if (name == "volume")
                _track.voice.volume = static_cast<float>(value);
            else if (name == "pan" && std::abs(value) <= 1)
                _track.voice.pan = static_cast<float>(value);
            else if (name == "at" && value >= 0)
                _track.firstBeat = value;
            else if (name == "strum" && value >= 0)
                _track.strumSeconds = value;
            else if (name == "repeat" && value >= 1 && value <= 999)
                _track.repeats = static_cast<int>(value);
            else if (name == "octave" && std::abs(value) <= 4)
                _track.transposition = static_cast<int>(value) * SemitonesInOctave;
            else
                throw std::runtime_error(fmt::format("'{} {}' is not a track option", name, value));
        }
    }

    void ReadEvent(std::string_view word) {
        if (word == "|") return CheckBarLine();
        // The share is cut off first because it is written last: "C4:2*0.5" gives the share 0.5,
        // then the beats 2, and leaves "C4".
        const std::string_view share = TakeSuffix(word, '*');
        const std::string_view beats = TakeSuffix(word, ':');
        // The duration stays for the events that follow, while the share holds for this one alone.
        // A rest can set the duration too.
        if (!beats.empty()) _track.noteBeats = ParsePositive(beats);
        if (word != "-") AddChord(word, share.empty() ? 1 : static_cast<float>(ParsePositive(share)));
        _track.beatsPlayed += _track.noteBeats;
    }

    void CheckBarLine() const {
        // Bars are counted from the start of the piece, not of the track: in a meter of 4, a track
        // at 3 has its first bar line after one beat.
        const double beat = _track.firstBeat + _track.beatsPlayed;
        // std::remainder measures to the nearest bar line, before or after, so beat 3.995 is off
        // by 0.005 and not by 3.995.
        if (std::abs(std::remainder(beat, _meter)) > BarLineTolerance)
            throw std::runtime_error(fmt::format("a bar line falls on beat {}", beat));
    }

    void AddChord(std::string_view chord, float share) {
        Note note = _track.voice;
        note.startSeconds = Seconds(_track.firstBeat + _track.beatsPlayed);
        note.seconds = Seconds(_track.noteBeats);
        note.volume *= share;
        std::istringstream pitches{std::string(chord)};
        // Each further pitch starts later by the strum and keeps its full duration. With a strum
        // of 0.02, a chord of three at second 3 sounds at 3, 3.02 and 3.04.
        for (std::string text; std::getline(pitches, text, '+'); note.startSeconds += _track.strumSeconds) {
            std::string_view from = text;
            // The glide is read within each joined pitch, so in "C4+E4>G4" only the E moves.
            const std::string_view to = TakeSuffix(from, '>');
            note.pitch = ParsePitch(from) + _track.transposition;
            note.endPitch = ParsePitch(to.empty() ? from : to) + _track.transposition;
            _track.notes.push_back(note);
        }
    }

    void EndTrack() {
        for (int pass = 0; pass < _track.repeats; ++pass) {
            for (Note note : _track.notes) {
                // A pass lasts for all the beats played, rests included, but not the track's
                // offset. A track at 3 with 8 beats starts its second pass at beat 11.
                note.startSeconds += Seconds(pass * _track.beatsPlayed);
                _score.notes.push_back(note);
            }
        }
        _track = {};
    }

    Score _score;
    Track _track;
    double _tempo = 60;
    double _meter = 4;
    double _lengthBeats = 0;
};

}  // namespace

Score Score::Parse(std::string_view text, std::string_view fileName) {
    ScoreReader reader;
    std::istringstream lines{std::string(text)};
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            reader.ReadLine(line);
        }
        return reader.Finish();
    } catch (const std::runtime_error& error) {
        // An error from Finish arrives after the loop and so names the last line.
        throw BakeError(std::string(fileName), lineNumber, error.what());
    }
}

}  // namespace keepsake::bake

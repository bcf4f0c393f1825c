#pragma once

#include <vector>

namespace keepsake {

/// Where the lines of a list lie along its axis, the first starting at 0. A line has the usual length until it is
/// measured. An endless list has every line, negative ones too, and all of the usual length.
class ListLines {
public:
    static constexpr int Endless = -1;

    /// Forgets what was measured.
    void Reset(int count, float usualLength, float spacing);
    /// Keeps what was measured of the lines that remain.
    void SetCount(int count);
    /// Returns by how much the line grew.
    float Measure(int line, float length);

    float Start(int line) const;
    float Length(int line) const;
    /// Of all lines, when they are not endless.
    float Total() const;
    /// The last line that starts at or before the position; the nearest one beyond the ends.
    int At(float position) const;
    int Clamp(int line) const;

private:
    float Stride() const;

    /// Of each line, and of one more.
    std::vector<float> _starts{0};
    int _count = 0;
    float _usualLength = 0;
    float _spacing = 0;
};

}  // namespace keepsake

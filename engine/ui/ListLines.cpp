/*
 * Keeps the running starts of a list's lines, so that a position can be turned into a line by
 * binary search and a measured line moves all later ones. An endless list stores no lines and is
 * reckoned from the stride alone.
 */
#include "engine/ui/ListLines.h"

#include "engine/core/Math.h"

namespace keepsake {

namespace {

/// Less than this is rounding, not a new length.
constexpr float Tolerance = 0.25f;

}  // namespace

void ListLines::Reset(int count, float usualLength, float spacing) {
    _usualLength = usualLength;
    _spacing = spacing;
    _starts.resize(1);
    SetCount(count);
}

void ListLines::SetCount(int count) {
    _count = count;
    const size_t wanted = std::max(count, 0) + 1;
    while (_starts.size() < wanted) _starts.push_back(_starts.back() + Stride());
    _starts.resize(wanted);
}

float ListLines::Measure(int line, float length) {
    if (line < 0 || line >= _count) return 0;
    const float growth = std::max(length, 1 - _spacing) - Length(line);
    if (std::abs(growth) < Tolerance) return 0;
    for (int later = line + 1; later <= _count; ++later) _starts[later] += growth;
    return growth;
}

float ListLines::Start(int line) const {
    return _count == Endless ? line * Stride() : _starts[std::clamp(line, 0, _count)];
}

float ListLines::Length(int line) const {
    return line < 0 || line >= _count ? _usualLength : Start(line + 1) - Start(line) - _spacing;
}

float ListLines::Total() const {
    return _count > 0 ? _starts.back() - _spacing : 0;
}

int ListLines::At(float position) const {
    if (_count == Endless) return FloorToInt(position / Stride());
    // A position before the first start yields -1, which Clamp raises to 0.
    return Clamp(static_cast<int>(std::ranges::upper_bound(_starts, position) - _starts.begin()) - 1);
}

int ListLines::Clamp(int line) const {
    return _count == Endless ? line : std::clamp(line, 0, std::max(_count - 1, 0));
}

float ListLines::Stride() const {
    return std::max(_usualLength + _spacing, 1.0f);
}

}  // namespace keepsake

#include "engine/core/TimeSpan.h"

#include <stdexcept>

#include "engine/core/Math.h"

namespace keepsake {
namespace {

void RefuseOverflow(bool overflowed) {
    if (overflowed) throw std::range_error("The time span is too long.");
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
    // Whole units apart from the fraction, as a double cannot hold the ticks of a long span.
    const int64_t whole = TruncateToLong(count);
    int64_t ticks = 0;
    RefuseOverflow(__builtin_mul_overflow(whole, ticksPerUnit, &ticks));
    return TimeSpan(ticks) + TimeSpan(std::llround((count - static_cast<double>(whole)) * ticksPerUnit));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t ticks = 0;
    RefuseOverflow(__builtin_add_overflow(_ticks, other._ticks, &ticks));
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t ticks = 0;
    RefuseOverflow(__builtin_sub_overflow(_ticks, other._ticks, &ticks));
    return TimeSpan(ticks);
}

}  // namespace keepsake

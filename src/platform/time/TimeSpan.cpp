/*
 * Turns fractional counts of units into whole ticks, and adds and subtracts durations, throwing
 * `std::out_of_range` where the 64-bit tick count would overflow.
 */
#include "platform/time/TimeSpan.h"

namespace platform {
namespace {

[[noreturn]] void ThrowTooLong() {
    throw std::out_of_range("the duration is too long");
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
    const double ticks = count * double(ticksPerUnit);
    // Written as a negation so that NaN, for which the comparison is false, throws too; 2^63
    // itself no longer fits.
    if (!(std::abs(ticks) < 0x1p63)) ThrowTooLong();
    return TimeSpan(std::llround(ticks));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum.ticks_)) ThrowTooLong();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference.ticks_)) ThrowTooLong();
    return difference;
}

}  // namespace platform

/*
 * Tells the time in UTC and in local time, from the system or from the values in the options. The
 * scripted start and the scripted offset work independently, so one may be set without the other.
 */
#include "platform/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace platform {

DateTime WallClock::UtcNow() const {
    if (options_.start) return options_.start->AddSeconds(elapsedSeconds_);
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

DateTime WallClock::ToLocal(DateTime utc) const {
    // Clamped, as the minimum date stands for "never" and must survive any zone.
    const int64_t ticks = utc.Ticks() + UtcOffsetAt(utc).Ticks();
    return DateTime::FromTicks(std::clamp<int64_t>(ticks, 0, DateTime::MaxValue().Ticks()));
}

TimeSpan WallClock::UtcOffsetAt(DateTime utc) const {
    if (options_.utcOffset) return *options_.utcOffset;
    const std::time_t seconds = utc.UnixMilliseconds() / 1000;
    std::tm local{};
    // tm_gmtoff counts seconds east of UTC at that moment, daylight saving included; a time that
    // localtime_r cannot convert gets no offset.
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(double(local.tm_gmtoff)) : TimeSpan::Zero();
}

}  // namespace platform

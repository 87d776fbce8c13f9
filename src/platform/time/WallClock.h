#pragma once

#include "platform/time/DateTime.h"

namespace platform {

/// The device's date and time: the system's, or a scripted one that moves only with the frames.
class WallClock {
public:
    struct Options {
        /// Where a scripted clock starts; the system's clock when absent.
        std::optional<DateTime> start;
        /// The system's time zone when absent.
        std::optional<TimeSpan> utcOffset;
    };

    explicit WallClock(const Options& options) : options_(options) {}

    DateTime UtcNow() const;
    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    TimeSpan UtcOffset() const { return UtcOffsetAt(UtcNow()); }
    DateTime ToLocal(DateTime utc) const;

    /// Moves a scripted clock; the system's is not ours to move.
    void Advance(double seconds) { elapsedSeconds_ += seconds; }

private:
    TimeSpan UtcOffsetAt(DateTime utc) const;

    Options options_;
    double elapsedSeconds_ = 0;
};

}  // namespace platform

#pragma once

#include "Prelude.h"
#include "platform/time/DateTime.h"

namespace game {

/// Named moments that survive a restart, each with an active flag. They go by the device's clock, and are kept in
/// "offset time": the time since `Epoch`, counted from the year 1.
class TimeStamper {
public:
    /// The one stamp that is part of the cloud save.
    static constexpr const char* kLifeTimerKey = "TimerNewHealthSystem";
    /// Inactive, at `Epoch`.
    static constexpr const char* kNeverSet = "0_01/01/2023 00:00:00";

    static DateTime Epoch() { return {2023, 1, 1}; }
    static DateTime DateTimeUtcNow();
    static DateTime OffsetNow();
    /// The same from the device's local time.
    static DateTime NetworkOffsetNow();

    static void SetTimeStamp(const std::string& name, bool active, bool useNetwork = false);
    static void SetTimeStamp(const std::string& name, bool active, DateTime time);
    /// `Epoch` for a stamp that was never set or cannot be read.
    static DateTime GetTimeStamp(const std::string& name);
    static DateTime GetTimeStamp(const std::string& name, bool& active);
    static bool GetTimeStampActive(const std::string& name);
    /// Zero for a stamp that was never set.
    static TimeSpan GetTimeStampAge(const std::string& name, bool useNetwork = false);
    static bool GetTimeStampPassed(const std::string& name, bool useNetwork = false);
    static bool GetTimeStampPassed(const std::string& name, DateTime currentTime);

    static std::string ToStorableString(DateTime time) { return time.ToString(); }
    static std::optional<DateTime> TimeSpanFromStorableString(std::string_view text) { return DateTime::Parse(text); }

private:
    static DateTime Now(bool useNetwork) { return useNetwork ? NetworkOffsetNow() : OffsetNow(); }
};

}  // namespace game

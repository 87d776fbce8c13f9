/*
 * Stores each named moment as an active flag and a date joined in one storage string, and tells
 * how old it is or whether it has passed. Clock readings go through `ToOffsetTime`, so the stamps
 * made from them and the times they are compared with count from the same start. A stamp and a
 * later question about it need the same `useNetwork`, because nothing here reconciles the two
 * clocks.
 */
#include "core/time/TimeStamper.h"

#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/time/NetworkTime.h"
#include "core/util/Text.h"
#include "platform/Device.h"

namespace game {
namespace {

// 3 January 2023 00:00 lies two days past the epoch and becomes 3 January of the year 1.
DateTime ToOffsetTime(DateTime time) {
    // A device whose clock was set back before the epoch stands still at it.
    return DateTime::MinValue() + std::max(time - TimeStamper::Epoch(), TimeSpan::Zero());
}

}  // namespace

DateTime TimeStamper::DateTimeUtcNow() {
    return Device::Current().Clock().UtcNow();
}

DateTime TimeStamper::OffsetNow() {
    return ToOffsetTime(DateTimeUtcNow());
}

DateTime TimeStamper::NetworkOffsetNow() {
    return ToOffsetTime(NetworkTime::Now());
}

void TimeStamper::SetTimeStamp(const std::string& name, bool active, bool useNetwork) {
    SetTimeStamp(name, active, Now(useNetwork));
}

void TimeStamper::SetTimeStamp(const std::string& name, bool active, DateTime time) {
    Service<IStorageAPI>()->SetString(name, fmt::format("{:d}_{}", active, ToStorableString(time)));
}

DateTime TimeStamper::GetTimeStamp(const std::string& name) {
    bool active = false;
    return GetTimeStamp(name, active);
}

DateTime TimeStamper::GetTimeStamp(const std::string& name, bool& active) {
    const std::vector<std::string> parts = Split(Service<IStorageAPI>()->GetString(name, kNeverSet), '_');
    const auto time = parts.size() > 1 ? TimeSpanFromStorableString(parts[1]) : std::nullopt;
    if (!time) Log::Error("The time stamp \"{}\" is malformed and reads as never set", name);
    // `Split` gives at least one piece, so `parts[0]` exists even for an empty text. A stamp with
    // an unreadable date is inactive whatever its flag says.
    active = time && parts[0] == "1";
    return time.value_or(Epoch());
}

bool TimeStamper::GetTimeStampActive(const std::string& name) {
    bool active = false;
    GetTimeStamp(name, active);
    return active;
}

TimeSpan TimeStamper::GetTimeStampAge(const std::string& name, bool useNetwork) {
    const DateTime stamp = GetTimeStamp(name);
    // Offset times of the present lie in the first years of the calendar, so the 2023 date can
    // mark a stamp as never set. Subtracting it would give an age of about minus two thousand
    // years.
    return stamp == Epoch() ? TimeSpan::Zero() : Now(useNetwork) - stamp;
}

bool TimeStamper::GetTimeStampPassed(const std::string& name, bool useNetwork) {
    return GetTimeStampPassed(name, Now(useNetwork));
}

// A stamp that was never set reads as 2023, which is later than present offset times, so it counts
// as not passed.
bool TimeStamper::GetTimeStampPassed(const std::string& name, DateTime currentTime) {
    return GetTimeStamp(name) < currentTime;
}

}  // namespace game

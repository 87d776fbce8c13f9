/*
 * Keeps a single reminder as a due time in storage and compares it with the clock on every tick.
 * SendNotification replaces that time, and Deliver clears it once it has come and then shows the
 * title and text. Only the time is stored: the words live in memory, so after a restart Deliver
 * takes them from the remote record.
 */
#include "aids/lives/LocalNotificationSystem.h"

#include <charconv>

#include "aids/lives/LifeSystemConfig.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/OrvantheCore.h"
#include "core/sdk/RemoteConfig.h"
#include "core/sdk/Utils.h"
#include "core/storage/StoredValue.h"
#include "core/time/InternalClock.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr int64_t kMillisecondsPerHour = 3'600'000;

int64_t UnixNow() {
    return Utils::Timestamp();
}

}  // namespace

void LocalNotificationSystem::OnCreate() {
    ServiceLocator::Add<LocalNotificationSystem>(this);
    // Read once here, so SendNotification keeps this answer for the whole run, while
    // LocalNotificationsEnabled reads the switch anew on each call.
    isChannelCreated_ = RemoteValues::FullHealthLocalNotificationConfig()->IsActive;
}

void LocalNotificationSystem::Start() {
    InternalClock::OnTick().Add(this, &LocalNotificationSystem::Deliver);
}

bool LocalNotificationSystem::LocalNotificationsEnabled() const {
    const int delayHours = RemoteConfig::GetInstance().GetInt("push_delay_hour", kDefaultPushDelayHours);
    const Ref<OrvantheCore> core = OrvantheCore::Instance();
    // Without a core the install time equals now, so any positive delay answers false.
    const int64_t installTime = core ? core->installTime : UnixNow();
    return installTime + int64_t(delayHours) * kMillisecondsPerHour < UnixNow() &&
           RemoteValues::FullHealthLocalNotificationConfig()->IsActive;
}

void LocalNotificationSystem::SendNotification(float fireTime, std::string title, std::string text) {
    // A desktop asks no permission of its own: the answer is yes at once.
    if (!isChannelCreated_) return;
    CancelAllNotifications();
    title_ = std::move(title);
    text_ = std::move(text);
    // Seconds become milliseconds, in double to keep the product exact: 90.5 gives 90,500.
    const int64_t fireAt = UnixNow() + int64_t(double(fireTime) * 1000);
    WriteStored(kScheduleKey, std::to_string(fireAt));
}

void LocalNotificationSystem::CancelAllNotifications() {
    DeleteStored(kScheduleKey);
}

std::optional<int64_t> LocalNotificationSystem::ScheduledAt() const {
    const std::string text = ReadStored(kScheduleKey, std::string());
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: an empty, overflowing or partly numeric value such as
    // "12x" counts as nothing scheduled.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void LocalNotificationSystem::Deliver() {
    const std::optional<int64_t> fireAt = ScheduledAt();
    if (!fireAt || *fireAt > UnixNow()) return;
    // Cleared before showing, so that the next tick finds no due time and the reminder shows once.
    CancelAllNotifications();
    if (title_.empty()) {
        // Scheduled by an earlier run.
        const auto record = RemoteValues::FullHealthLocalNotificationConfig();
        title_ = record->Title;
        text_ = record->Text;
    }
    if (!Device::Current().GetDesktop().Notify(title_, text_)) Call(showSheet, title_, text_);
}

}  // namespace game

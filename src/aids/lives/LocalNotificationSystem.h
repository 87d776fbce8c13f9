#pragma once

#include "Prelude.h"

namespace game {

/// The one reminder that the lives will be full. A desktop has no way to schedule one without a shell, so the game
/// keeps the schedule itself and delivers it through the desktop's notifications, or on a sheet of its own where
/// there are none. It goes by a fixed id, so that a later run can still cancel what an earlier one scheduled.
class LocalNotificationSystem : public Component {
public:
    static constexpr int kNotificationId = 100;
    static constexpr const char* kScheduleKey = "local_notification_100_fire_at";
    static constexpr int kDefaultPushDelayHours = 24;

    /// The remote switch is on and the game was installed long enough ago.
    bool LocalNotificationsEnabled() const;
    /// In `fireTime` seconds from now, in place of any that is scheduled.
    void SendNotification(float fireTime, std::string title, std::string text);
    void CancelAllNotifications();
    /// The moment of the one scheduled, in Unix milliseconds.
    std::optional<int64_t> ScheduledAt() const;

    /// Shows the reminder in the game.
    std::function<void(const std::string& title, const std::string& text)> showSheet;

private:
    void OnCreate() override;
    void Start() override;
    void Deliver();

    bool isChannelCreated_ = false;
    std::string title_;
    std::string text_;
};

}  // namespace game

#pragma once

#include "Prelude.h"
#include "core/time/TimeFormatter.h"
#include "platform/time/DateTime.h"

namespace game {

/// Makes the label on its object count down to a date, shown or hidden.
class RemainingTimeText : public Component {
public:
    /// Empties the label. Only the first call counts.
    void Initialize(bool convertToLocalTime);
    /// Replaces the countdown of that id. For an end that has passed, `onTimeEnded` is called without counting.
    void SetEndTime(const std::string& timerId, DateTime endDateTime, Action onTimeEnded);
    /// The end as "dd/MM/yyyy HH:mm:ss"; throws for any other text.
    void SetEndTime(const std::string& timerId, const std::string& endTime, Action onTimeEnded);
    void SetText(std::string text) { Label()->SetText(std::move(text)); }

    bool IsTimePassed() const { return isTimePassed_; }
    TimeSpan GetRemainingTime() const;
    DateTime EndTime() const { return endDateTime_; }

    CountdownFormat format;

private:
    static Routine RegisterOnceTimeIsKnown(Ref<RemainingTimeText> self);
    void Register();
    void End();
    Ref<ui::Text> Label() const { return SceneObject()->Find<ui::Text>(); }

    std::string timerId_;
    DateTime endDateTime_;
    Action onTimeEnded_;
    RoutineHandle registration_;
    bool initialized_ = false;
    bool convertToLocalTime_ = false;
    bool isTimePassed_ = true;
};

}  // namespace game

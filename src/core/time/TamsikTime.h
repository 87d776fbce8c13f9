#pragma once

#include "Prelude.h"
#include "core/time/TimeFormatter.h"
#include "platform/time/DateTime.h"

namespace game {

/// One countdown on the screen.
struct RemainingTimeData {
    std::string Id;
    /// The deadline, on the clock of `Time::Real`.
    double TimeRemaining = 0;
    /// When it is destroyed the countdown is dropped without a call.
    Ref<ui::Text> TimeText;
    CountdownFormat Format;
    Action OnTimeEnded;
};

/// The clock of every timed feature: the time service's answer, or else the device's time, carried forward by real
/// time so that changing the device's clock gains nothing. It also redraws the countdowns.
class TamsikTime : public Component {
public:
    /// The developers' clock shift goes no further either way than a thousand years, so that it always gives a date.
    static constexpr int kLongestShiftMinutes = 1000 * 366 * 24 * 60;

    static Ref<TamsikTime> Instance();

    /// Until this is true, `NowTime` is in the year 1.
    bool IsResultComplete() const { return isResultComplete_; }
    DateTime NowTime(bool isLocalTime = false) const;
    /// Fetches the time anew.
    void GetUniversalTime(Action onComplete);

    /// Takes the place of a countdown with the same id.
    void AddTimer(RemainingTimeData timeData);
    /// Takes effect at the end of the next redraw, or at `ClearTimers`.
    void RemoveTimer(const std::string& timerId) { endedTimerIds_.insert(timerId); }
    void ClearTimers();
    TimeSpan GetRemainingTime(const std::string& timerId) const;
    /// Writes "2d : 5h", "05:03:09" or "03:09".
    void DisplayTime(double seconds, Ref<ui::Text> text, CountdownFormat format);

    // For translations; each may be unset.
    std::function<bool()> OnIsRightToLeftLanguages;
    std::function<std::string()> OnHourTextLocalization;
    std::function<std::string()> OnDayTextLocalization;

    double requestTimeoutSeconds = 10;

protected:
    void OnCreate() override;

private:
    Routine Fetch(Action onComplete);
    void CompleteFetch(std::optional<DateTime> serverTime, const Action& onComplete);
    Routine RedrawLoop();
    void Redraw(const RemainingTimeData& timer);
    std::string DaysText(TimeSpan span);

    bool isResultComplete_ = false;
    DateTime nowDateTime_;
    double requestCompletedTime_ = 0;
    std::vector<std::shared_ptr<const RemainingTimeData>> timers_;
    std::set<std::string> endedTimerIds_;
    std::string dayStr_ = "d";
    std::string hourStr_ = "h";
};

}  // namespace game

/*
 * Keeps the current time and the countdowns that depend on it. A fetch waits for the SDK, asks the
 * time service and stores the answer beside a reading of the real-time clock; NowTime adds the
 * seconds passed since. Countdowns hold deadlines on that same real-time clock, so a later fetch
 * does not move them. One endless routine redraws them and, after each pass, sweeps out those
 * marked as ended.
 */
#include "core/time/TamsikTime.h"

#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/RealSeconds.h"
#include "core/sdk/OrvantheCore.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/TimeStamper.h"
#include "core/util/GameExtensions.h"
#include "core/util/Text.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr double kRedrawSeconds = 0.5;

/// Empty when this build has no time service. The host is reached over HTTPS unless it names its own scheme.
std::string TimeServiceUrl() {
    const std::string host = Device::Current().Setting("time_host");
    if (host.empty()) return {};
    return fmt::format("{}{}/v2/time", host.find("://") == host.npos ? "https://" : "", host);
}

std::optional<DateTime> ServerTimeOf(const HttpResponse& response) {
    if (!response.Succeeded()) return std::nullopt;
    return DateTime::Parse(response.Header("Date").value_or(""), DateTime::kHttp);
}

/// A missing translation comes back as its key, "d_day" or "h_hour", whose first part is the built-in word.
void RefreshWord(std::string& word, const std::function<std::string()>& translate) {
    if (!translate) return;
    const std::string translation = translate();
    // A blank translation leaves the word as it was.
    if (!Trim(translation).empty()) word = Split(translation, '_').front();
}

}  // namespace

Ref<TamsikTime> TamsikTime::Instance() {
    return Service<TamsikTime>();
}

void TamsikTime::OnCreate() {
    ServiceLocator::Add<TamsikTime>(this);
    StartRoutine(RedrawLoop());
    GetUniversalTime({});
}

DateTime TamsikTime::NowTime(bool isLocalTime) const {
    // With an answer stored at real second 20, a call at real second 50 gives that answer plus 30
    // seconds.
    const DateTime now = nowDateTime_.AddSeconds(Time::Real() - requestCompletedTime_);
    return isLocalTime ? Device::Current().Clock().ToLocal(now) : now;
}

void TamsikTime::GetUniversalTime(Action onComplete) {
    // Makes those who wait for the result wait for the new one, while NowTime goes on counting
    // from the old.
    isResultComplete_ = false;
    StartRoutine(Fetch(std::move(onComplete)));
}

Routine TamsikTime::Fetch(Action onComplete) {
    co_await Until([] { return OrvantheCore::Instance() && OrvantheCore::Instance()->sdkIsReady; });
    const HttpRequest request{.url = TimeServiceUrl(), .timeoutSeconds = requestTimeoutSeconds};
    if (request.url.empty()) {
        // Completes even without a service, since countdowns are registered only once a result is
        // there.
        CompleteFetch(std::nullopt, onComplete);
        co_return;
    }
    Device::Current().Http().Send(this, request, [this, onComplete](const HttpResponse& response) {
        CompleteFetch(ServerTimeOf(response), onComplete);
    });
}

void TamsikTime::CompleteFetch(std::optional<DateTime> serverTime, const Action& onComplete) {
    // Both sources are in UTC, which NowTime relies on when it converts to local time.
    nowDateTime_ = serverTime.value_or(TimeStamper::DateTimeUtcNow());
    if (RemoteValues::IsDevToolsActive()) {
        const int minutes =
            std::clamp(PlayerPrefsManager::GetSRTimeExtraMinute(), -kLongestShiftMinutes, kLongestShiftMinutes);
        nowDateTime_ = nowDateTime_.AddMinutes(minutes);
        Log::Info("NOW TIME EXTRA MINUTE: {}", minutes);
    }
    // Read together with the new time, as NowTime measures from this moment. Both are in place
    // before the callback, which can therefore use the clock.
    requestCompletedTime_ = Time::Real();
    isResultComplete_ = true;
    Call(onComplete);
}

void TamsikTime::AddTimer(RemainingTimeData timeData) {
    // A countdown that is started again as it ends must not be swept away with the old one.
    endedTimerIds_.erase(timeData.Id);
    std::erase_if(timers_, [&](const auto& timer) { return timer->Id == timeData.Id; });
    // Each countdown is an object of its own, so the redraw loop can tell a replacement from the
    // old one even under the same id.
    timers_.push_back(std::make_shared<const RemainingTimeData>(std::move(timeData)));
}

void TamsikTime::ClearTimers() {
    std::erase_if(timers_, [this](const auto& timer) { return endedTimerIds_.contains(timer->Id); });
    endedTimerIds_.clear();
}

TimeSpan TamsikTime::GetRemainingTime(const std::string& timerId) const {
    for (const auto& timer : timers_) {
        // Negative once the deadline has passed, until the countdown is swept out.
        if (timer->Id == timerId) return TimeSpan::FromSeconds(timer->TimeRemaining - Time::Real());
    }
    Log::Info("Not Valid TimerId!");
    return TimeSpan::Zero();
}

Routine TamsikTime::RedrawLoop() {
    while (true) {
        // A copy, as an ending countdown's callback may add or replace others.
        for (const auto snapshot = timers_; const auto& timer : snapshot) {
            // Compares pointers, not ids: a countdown that an earlier callback in this pass has
            // replaced is skipped.
            if (std::ranges::count(timers_, timer) > 0) Guarded([&] { Redraw(*timer); });
        }
        ClearTimers();
        co_await RealSeconds(kRedrawSeconds);
    }
}

void TamsikTime::Redraw(const RemainingTimeData& timer) {
    if (!timer.TimeText) {
        RemoveTimer(timer.Id);
        return;
    }
    const double secondsLeft = timer.TimeRemaining - Time::Real();
    // A hidden label is not written to, but its countdown still ends below.
    if (timer.TimeText->IsActive()) DisplayTime(secondsLeft, timer.TimeText, timer.Format);
    if (secondsLeft < 0) {
        // Marked before the callback: if that adds a countdown with the same id, AddTimer takes
        // the mark off again and the new one survives the sweep.
        RemoveTimer(timer.Id);
        Call(timer.OnTimeEnded);
    }
}

void TamsikTime::DisplayTime(double seconds, Ref<ui::Text> text, CountdownFormat format) {
    // Anything below zero shows as zero, and 89.9996 seconds is rounded to 90.
    const TimeSpan span = TimeSpan::FromMilliseconds(std::round(std::max(seconds, 0.0) * 1000));
    const bool showsDays = span.Days() > 0 && !format.showAsHours;
    std::string shown = showsDays ? DaysText(span) : GameExtensions::ConvertTimeSpanAsHoursToText(span);
    // Has to run before the spaces go, as it looks for a colon with a space after it. "2d : 5h"
    // becomes "2d 5h" here and "2d5h" below; "05:03:09" is left alone.
    if (!format.useColon) shown = ReplaceAll(shown, ": ", "");
    if (!format.useSpace) shown = ReplaceAll(shown, " ", "");
    text->SetText(shown);
}

std::string TamsikTime::DaysText(TimeSpan span) {
    RefreshWord(hourStr_, OnHourTextLocalization);
    RefreshWord(dayStr_, OnDayTextLocalization);
    // With the built-in words, 2 days and 5 hours give "h5 : d 2" here; exactly one day keeps the
    // usual order.
    if (OnIsRightToLeftLanguages && OnIsRightToLeftLanguages() && span.Days() != 1) {
        return fmt::format("{}{} : {} {}", hourStr_, span.Hours(), dayStr_, span.Days());
    }
    return fmt::format("{}{} : {}{}", span.Days(), dayStr_, span.Hours(), hourStr_);
}

}  // namespace game

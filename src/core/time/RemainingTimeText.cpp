/*
 * Ties a label to a countdown that TamsikTime runs. SetEndTime stores the end and starts a routine
 * that waits until the time is known; Register then either ends at once or hands over the
 * deadline, the label and a callback to End.
 */
#include "core/time/RemainingTimeText.h"

#include "core/time/TamsikTime.h"
#include "core/util/GameExtensions.h"

namespace game {

void RemainingTimeText::Initialize(bool convertToLocalTime) {
    if (std::exchange(initialized_, true)) return;
    convertToLocalTime_ = convertToLocalTime;
    isTimePassed_ = false;
    SetText({});
}

void RemainingTimeText::SetEndTime(const std::string& timerId, DateTime endDateTime, Action onTimeEnded) {
    timerId_ = timerId;
    endDateTime_ = endDateTime;
    onTimeEnded_ = std::move(onTimeEnded);
    // Stops an earlier registration that may still be waiting, so that only the latest one goes
    // through.
    registration_.Stop();
    registration_ = TamsikTime::Instance()->StartRoutine(RegisterOnceTimeIsKnown(this));
}

void RemainingTimeText::SetEndTime(const std::string& timerId, const std::string& endTime, Action onTimeEnded) {
    const auto end = DateTime::Parse(endTime, GameExtensions::kRemoteDatePattern);
    if (!end) throw std::invalid_argument(fmt::format("\"{}\" is not an end time", endTime));
    SetEndTime(timerId, *end, std::move(onTimeEnded));
}

TimeSpan RemainingTimeText::GetRemainingTime() const {
    return TamsikTime::Instance()->GetRemainingTime(timerId_);
}

Routine RemainingTimeText::RegisterOnceTimeIsKnown(Ref<RemainingTimeText> self) {
    co_await Until([] { return TamsikTime::Instance()->IsResultComplete(); });
    // The routine runs on TamsikTime and can outlast this component, hence the check after the
    // wait.
    if (self) self->Register();
}

void RemainingTimeText::Register() {
    const TimeSpan left = endDateTime_ - TamsikTime::Instance()->NowTime(convertToLocalTime_);
    if (left < TimeSpan::Zero()) {
        End();
        return;
    }
    isTimePassed_ = false;
    const auto end = [self = Ref<RemainingTimeText>(this)] {
        if (self) self->End();
    };
    // The date becomes a deadline on the real-time clock: with 90 seconds left at real second
    // 1000, it is 1090.
    TamsikTime::Instance()->AddTimer({timerId_, Time::Real() + left.TotalSeconds(), Label(), format, end});
}

void RemainingTimeText::End() {
    isTimePassed_ = true;
    Call(onTimeEnded_);
}

}  // namespace game

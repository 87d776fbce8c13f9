/*
 * Measures a period from a stored time stamp. The age is read from the stamp when the timer is set
 * or continued, and from then on grows by one tick span at each clock tick. Once it reaches the
 * target, the controller stops listening and calls its owner back.
 */
#include "core/time/PersistentTimerController.h"

#include "core/time/InternalClock.h"
#include "core/time/PersistentTimerView.h"
#include "core/time/TimeStamper.h"

namespace game {

void PersistentTimerController::SetTimer(Callback onReachedTarget, int seconds, bool renderView) {
    if (seconds >= 0) data.targetSeconds = seconds;
    TimeStamper::SetTimeStamp(data.name, true);
    renderView_ = renderView;
    ContinueTimer(std::move(onReachedTarget), renderView);
}

void PersistentTimerController::ContinueTimer(Callback onReachedTarget, bool renderView) {
    onReachedTarget_ = std::move(onReachedTarget);
    if (!TimeStamper::GetTimeStampActive(data.name)) TimeStamper::SetTimeStamp(data.name, true);
    // An age already past the target is acted on at the next tick, not here.
    age_ = TimeStamper::GetTimeStampAge(data.name);
    if (renderView) view->Render(RemainingTime());
    InternalClock::OnTick().AddOnce(this, &PersistentTimerController::HandleClockTick);
}

void PersistentTimerController::StopTimer() {
    InternalClock::OnTick().RemoveAll(this);
    TimeStamper::SetTimeStamp(data.name, false);
}

void PersistentTimerController::RenderView() {
    renderView_ = true;
    view->Render(RemainingTime());
}

void PersistentTimerController::HandleClockTick() {
    age_ += InternalClock::TickSpan();
    if (TargetReached()) {
        // Must come before the callback, which may start the next period: removing afterwards
        // would also drop the listener just added.
        InternalClock::OnTick().RemoveAll(this);
        Call(onReachedTarget_, WholePeriods());
    } else if (renderView_) {
        view->Render(RemainingTime());
    }
}

int PersistentTimerController::WholePeriods() const {
    if (data.targetSeconds <= 0) return 1;
    // An age of 150 seconds with a target of 60 gives 2. The cap keeps a huge age within an int.
    return int(std::min<int64_t>(age_.Ticks() / data.Target().Ticks(), std::numeric_limits<int>::max()));
}

}  // namespace game

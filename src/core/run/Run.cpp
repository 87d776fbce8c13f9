/*
 * Schedules an action as a coroutine made of two parts: a wait, then the call. The routine and its
 * handle share one small state, through which an abort reaches the call and a finished call
 * reaches the handle.
 */
#include "core/run/Run.h"

namespace game {
namespace {

Routine WaitSeconds(float seconds) {
    co_await Seconds(seconds);
}

Routine WaitFrameEnds(int count) {
    for (int i = 0; i < count; ++i) co_await EndOfFrame();
}

}  // namespace

Run Run::After(float seconds, Action action) {
    return Start(WaitSeconds(seconds), std::move(action));
}

Run Run::AfterFrame(Action action, int frameCount) {
    return Start(WaitFrameEnds(frameCount), std::move(action));
}

void Run::Abort() {
    // Set before the stop, so that an action which aborts its own run still leaves it unfinished,
    // although isDone is set afterwards.
    if (state_) state_->isAborted = true;
    routine_.Stop();
}

Run Run::Start(Routine wait, Action action) {
    Run run;
    run.state_ = std::make_shared<State>();
    run.routine_ = Host()->StartRoutine(CallAfter(std::move(wait), std::move(action), run.state_));
    return run;
}

Routine Run::CallAfter(Routine wait, Action action, std::shared_ptr<State> state) {
    co_await wait;
    if (state->isAborted || !action) co_return;
    action();
    state->isDone = true;
}

}  // namespace game

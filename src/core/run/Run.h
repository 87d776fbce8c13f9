#pragma once

#include "Prelude.h"

namespace game {

/// A call made later. It runs on the process-wide host and so outlives whoever scheduled it: capture handles and
/// values, or keep the `Run` and abort it. An empty `Run` is not running, and aborting it does nothing.
class Run {
public:
    /// After that much game time, and never inside this call.
    static Run After(float seconds, Action action);
    /// After that many frame ends; inside this call when there are none.
    static Run AfterFrame(Action action, int frameCount = 1);

    void Abort();
    /// Its action has run, and it was not aborted since.
    bool Finished() const { return state_ && state_->isDone && !state_->isAborted; }
    bool IsRunning() const { return routine_.IsRunning(); }

private:
    struct State {
        bool isDone = false;
        bool isAborted = false;
    };

    static Run Start(Routine wait, Action action);
    static Routine CallAfter(Routine wait, Action action, std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
    RoutineHandle routine_;
};

}  // namespace game

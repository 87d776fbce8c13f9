#pragma once

#include "Prelude.h"
#include "platform/time/TimeSpan.h"

namespace game {

class PersistentTimerView;

struct PersistentTimerData {
    TimeSpan Target() const { return TimeSpan::FromSeconds(targetSeconds); }

    /// The name of its time stamp.
    std::string name;
    int targetSeconds = 0;
};

/// A countdown that goes on while the game is closed: it starts at a time stamp and is counted by `InternalClock`.
class PersistentTimerController : public Component {
public:
    /// Told how many whole periods have passed. The owner then starts the next period or stops the timer.
    using Callback = std::function<void(int periods)>;

    /// Starts a period now. Negative `seconds` keep its length.
    void SetTimer(Callback onReachedTarget, int seconds, bool renderView);
    /// Carries on from the stored stamp, which also catches up with time spent suspended.
    void ContinueTimer(Callback onReachedTarget, bool renderView);
    void StopTimer();
    /// Draws the remaining time now and at every tick.
    void RenderView();

    TimeSpan RemainingTime() const { return data.Target() - age_; }
    bool TargetReached() const { return age_ >= data.Target(); }
    void SetData(PersistentTimerData newData) { data = std::move(newData); }
    void SetDataTargetSeconds(int seconds) { data.targetSeconds = seconds; }

    Ref<PersistentTimerView> view;
    PersistentTimerData data;

private:
    void HandleClockTick();
    int WholePeriods() const;

    TimeSpan age_;
    Callback onReachedTarget_;
    bool renderView_ = true;
};

}  // namespace game

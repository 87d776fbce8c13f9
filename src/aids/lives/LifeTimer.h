#pragma once

#include "Prelude.h"
#include "platform/time/TimeSpan.h"

namespace game {

class PersistentTimerController;

/// The refill countdown beside the lives counter. It survives restarts, and says "FULL" when nothing is refilling.
class LifeTimer : public Component {
public:
    /// Restarts the countdown from now. Negative seconds keep the length.
    void ResetTimer(int secondsCoolDown, bool renderView);
    /// Carries on from the stored stamp, or from now when the countdown was stopped.
    void StartTimer();
    void SetDataTargetSeconds(int seconds);
    TimeSpan RemainingTime() const;
    void ShowFull();
    void RenderView();

    /// How many lives have come due.
    Event<int> OnTimerReach;

    Ref<PersistentTimerController> timerController;
    std::vector<Ref<ui::Text>> timerTexts;

private:
    void OnCreate() override;
    void HandleTimerReached(int periods) { OnTimerReach.Raise(periods); }
};

}  // namespace game

/*
 * Ties the refill countdown of the lives to a PersistentTimerController and passes on, through
 * OnTimerReach, how many periods have run out.
 */
#include "aids/lives/LifeTimer.h"

#include "core/hub/GamePlayActions.h"
#include "core/time/PersistentTimerController.h"

namespace game {

void LifeTimer::OnCreate() {
    Hub().OnUpdateLivesUI.Add(this, &LifeTimer::RenderView);
}

void LifeTimer::ResetTimer(int secondsCoolDown, bool renderView) {
    // The count is passed on as it comes and can stand for several lives, so listeners must not
    // take one call for one life.
    timerController->SetTimer([self = Ref<LifeTimer>(this)](int periods) { self->HandleTimerReached(periods); },
                              secondsCoolDown, renderView);
}

void LifeTimer::StartTimer() {
    timerController->ContinueTimer([self = Ref<LifeTimer>(this)](int periods) { self->HandleTimerReached(periods); },
                                   true);
}

void LifeTimer::SetDataTargetSeconds(int seconds) {
    timerController->SetDataTargetSeconds(seconds);
}

TimeSpan LifeTimer::RemainingTime() const {
    return timerController->RemainingTime();
}

void LifeTimer::ShowFull() {
    // Stopped first, so that a running countdown does not write its time over the word in a label
    // both share.
    timerController->StopTimer();
    for (const Ref<ui::Text>& text : timerTexts) text->SetText("FULL");
}

void LifeTimer::RenderView() {
    timerController->RenderView();
}

}  // namespace game

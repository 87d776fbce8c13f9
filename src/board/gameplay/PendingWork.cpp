/*
 * Polls a list of predicates to tell whether anything is still running, dropping each one at its
 * first false.
 */
#include "board/gameplay/PendingWork.h"

namespace game {

void PendingWork::Add(std::function<bool()> isRunning) {
    // Cleared here too, so that finished work does not pile up while nobody calls `Any`.
    DropFinished();
    work_.push_back(std::move(isRunning));
}

bool PendingWork::Any() {
    DropFinished();
    return !work_.empty();
}

void PendingWork::DropFinished() {
    std::erase_if(work_, [](const auto& isRunning) { return !isRunning(); });
}

Tween Pending(Tween tween) {
    PerGame<PendingWork>().Add([tween] { return tween.IsActive(); });
    return tween;
}

RoutineHandle Pending(RoutineHandle routine) {
    PerGame<PendingWork>().Add([routine] { return routine.IsRunning(); });
    return routine;
}

}  // namespace game

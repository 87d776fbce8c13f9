/*
 * Measures the time spent playing a level by adding up frame times while the clock runs and is not
 * paused. A level start zeroes the time and waits for the first passenger move to start the clock.
 * A finish stops it, and after a loss a revive resumes it from the time already reached.
 */
#include "services/playtime/LevelTimeTrackingControl.h"

#include "board/gameplay/GameplayManager.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {

void LevelTimeTrackingControl::EndLevel(bool isWin) {
    isLevelRunning_ = false;
    if (isWin) return;
    Hub().OnRevive.AddOnce(this, &LevelTimeTrackingControl::HandleRevive);
    Hub().OnReviveWithSlots.AddOnce(this, &LevelTimeTrackingControl::HandleRevive);
}

int LevelTimeTrackingControl::CurrentLevelTime() const {
    return int(std::nearbyint(levelTime_));  // Halves go to the even neighbour.
}

void LevelTimeTrackingControl::OnCreate() {
    ServiceLocator::Add<ILevelTimeTrackingControl>(this);
}

void LevelTimeTrackingControl::Start() {
    Service<GameplayManager>()->OnStartLevel.Add(this, &LevelTimeTrackingControl::StartLevel);
    Hub().OnLevelFinished.Add(this, &LevelTimeTrackingControl::EndLevel);
}

void LevelTimeTrackingControl::Update() {
    if (isLevelRunning_ && !isPaused_) levelTime_ += Time::Delta();
}

void LevelTimeTrackingControl::OnPause(bool paused) {
    // A pause is always noted, but it is lifted only while a level runs; otherwise the flag stays
    // until RunClock clears it.
    if (paused || isLevelRunning_) isPaused_ = paused;
}

void LevelTimeTrackingControl::StartLevel() {
    levelTime_ = 0;
    isLevelRunning_ = false;
    // A wait left from a lost level would let a revive start the clock before the first move.
    StopWaitingForRevive();
    Hub().OnTickMovePassenger.AddOnce(this, &LevelTimeTrackingControl::HandleFirstMove);
}

void LevelTimeTrackingControl::HandleFirstMove() {
    Hub().OnTickMovePassenger.Remove(this, &LevelTimeTrackingControl::HandleFirstMove);
    levelTime_ = 0;
    RunClock();
}

void LevelTimeTrackingControl::HandleRevive() {
    StopWaitingForRevive();
    RunClock();
}

void LevelTimeTrackingControl::StopWaitingForRevive() {
    Hub().OnRevive.RemoveAll(this);
    Hub().OnReviveWithSlots.RemoveAll(this);
}

void LevelTimeTrackingControl::RunClock() {
    isLevelRunning_ = true;
    isPaused_ = false;
}

}  // namespace game

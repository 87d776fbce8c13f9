/*
 * Runs the move counter that a passenger wears. InitConfig subscribes to the hub's move ticks,
 * availability arms or disarms the counter, and each accepted tick lowers it and calls the
 * subclass's hooks. Disarming keeps the number, while EndCountdown unsubscribes and ends the
 * counting for good.
 */
#include "mechanics/bomb/CountdownPassenger.h"

#include "board/gameplay/PendingWork.h"
#include "board/passengers/PassengerModel.h"
#include "core/hub/GamePlayActions.h"

namespace game {
namespace {

// A group of hand-holding passengers raises one tick each in the same frame, and counts as one move.
constexpr float kDebounceSeconds = 0.05f;
// A passenger that becomes available during a move must not count that same move.
constexpr double kArmingGuardSeconds = 0.01;
constexpr int kCounterLimit = 1000;
constexpr Vec3 kHolderPoint = figure::kHead + Vec3(0, figure::kHeadRadius + 0.3f, 0);

}  // namespace

void CountdownPassenger::InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) {
    // A passenger that comes back onto the grid is configured again, and keeps its count.
    if (holder_) return PassengerKind::InitConfig(passengerConfig, colors);
    // counterMax_ keeps the start value as the ceiling for GiveBackOne.
    counter_ = counterMax_ = StartValue(passengerConfig);
    isCountdown_ = counter_ > 0;
    isArmed_ = false;
    if (isCountdown_) {
        Hub().OnTickMovePassenger.Add(this, &CountdownPassenger::ChangeBombState);
        holder_ = Object::Create("Countdown", Accessories());
        holder_->SetLocalPosition(kHolderPoint);
        label_ = BuildHolder(holder_);
    }
    PassengerKind::InitConfig(passengerConfig, colors);
}

void CountdownPassenger::ExitGame(bool needDisable) {
    EndCountdown();
    PassengerKind::ExitGame(needDisable);
}

void CountdownPassenger::StartMovingPath() {
    Disarm(true);
    PassengerKind::StartMovingPath();
}

void CountdownPassenger::SitOnBus() {
    Disarm(true);
    PassengerKind::SitOnBus();
}

void CountdownPassenger::SetAsAvailable() {
    PassengerKind::SetAsAvailable();
    // The armed check keeps a repeated call from restarting the guard time and the pop-in
    // animation.
    if (isCountdown_ && !isArmed_) {
        Arm();
        activationTime_ = Time::Now();
    }
}

void CountdownPassenger::SetAsNotAvailable() {
    PassengerKind::SetAsNotAvailable();
    Disarm(false);
}

void CountdownPassenger::ChangeBombState(bool isUndo, PassengerMoveReason /*reason*/) {
    if (!isCountdown_ || !isArmed_ || isUndo) return;
    // With a guard of 0.01 seconds, a passenger armed at 10.000 ignores a tick at 10.005 and
    // counts one at 10.200. Further ticks are then dropped for 0.05 seconds.
    if (Time::Now() - activationTime_ <= kArmingGuardSeconds || isDebouncing_) return;

    isDebouncing_ = true;
    Pending(Tween::After(this, kDebounceSeconds, [this] { isDebouncing_ = false; }));
    counter_ = std::clamp(counter_ - 1, 0, kCounterLimit);
    label_->SetText(std::to_string(counter_));
    Tween::PunchScale(holder_, Vec3(0.25f), 0.25f);
    OnCounted();
    if (counter_ <= 0) OnReachedZero();
}

void CountdownPassenger::RearmAfterUndo() {
    // Arm shows the kept number, so a passenger that was sent off at 3 comes back at 3.
    if (isCountdown_) Arm();
}

void CountdownPassenger::GiveBackOne() {
    // Never climbs above the start: with a start of 5, a count of 4 goes back to 5, but 5 stays 5.
    if (!isCountdown_ || !isArmed_ || counter_ >= counterMax_) return;
    label_->SetText(std::to_string(++counter_));
}

void CountdownPassenger::ClearLabel() {
    if (label_) label_->SetText("");
}

void CountdownPassenger::EndCountdown() {
    Disarm(true);
    // Must come before isCountdown_ is cleared, or the subscription would remain. The cleared flag
    // then keeps SetAsAvailable and RearmAfterUndo from arming again.
    if (isCountdown_) Hub().OnTickMovePassenger.Remove(this, &CountdownPassenger::ChangeBombState);
    isCountdown_ = false;
    if (holder_) holder_->SetActive(false);
}

void CountdownPassenger::Arm() {
    isArmed_ = true;
    holder_->SetActive(true);
    label_->SetText(std::to_string(counter_));
    holder_->SetLocalScale(0.4f);
    Tween::Scale(holder_, 1, 0.3f).Ease(Ease::OutBack);
}

void CountdownPassenger::Disarm(bool hideHolder) {
    // Comes before the armed check, because a greyed passenger is already disarmed but still shows
    // its holder, which has to go when it leaves.
    if (holder_ && hideHolder) holder_->SetActive(false);
    if (!isArmed_) return;
    isArmed_ = false;
    label_->SetText("");
}

}  // namespace game

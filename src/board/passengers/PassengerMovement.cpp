// Every way in which a passenger gets from one place to another.

#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerAnimations.h"
#include "board/passengers/PassengerEffects.h"
#include "board/passengers/PassengerVisuals.h"
#include "board/passengers/QuestColors.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotBus.h"
#include "board/slots/SlotWaiting.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kToBenchSeconds = 0.35f;
constexpr float kToBusSeconds = 0.5f;
constexpr float kUndoSeconds = 0.15f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightHeight = 1.5f;
constexpr float kResetRotationDelay = 0.1f;

Vec3 Parabola(Vec3 from, Vec3 to, float height, float t) {
    return Lerp(from, to, std::clamp(t, 0.f, 1.f)) + kUp * (4 * height * t * (1 - t));
}

}  // namespace

void Passenger::MoveAlongPath(std::vector<Vec3> path, Ref<Slot> slotFrom, ExitCallback onReachedExit) {
    // The callback holds its own copies of the path and the slot, since it runs long after this
    // call has returned.
    walk_ = StartRoutine(Walk(path, [=, this] { Call(onReachedExit, this, slotFrom, path); }));
}

void Passenger::MoveToBusDoor(Vec3 busEntryPosition, Action onReachedBusDoor) {
    walk_ = StartRoutine(Walk({busEntryPosition}, std::move(onReachedBusDoor)));
}

// Takes its arguments by value, because the routine outlives the call and a reference would dangle
// after the first wait.
Routine Passenger::Walk(std::vector<Vec3> points, Action onArrived) {
    // A stop holds the walks under way; one stopped while it waited, or on its way to the bench, sets off anew.
    moveSpeed_ = kMoveSpeed;
    behaviour_->StartMovingPath();
    characterAnimations->PlayAnimation(CharacterAnimationType::Running);
    for (const Vec3 target : points) {
        // Ends the turn for the previous point, which may still be running on a short leg and
        // would fight the new one.
        turn_.Kill();
        turn_ = Tween::Rotate(model, ToEuler(LookRotation(target - model->Position())), kTurnSeconds);
        // The speed is read anew each frame. StopCharacterMovement sets it to 0, so the walk waits
        // in this loop without ending, and ResumeCharacterMovement lets it go on from the same
        // spot.
        while (glm::distance(Position(), target) > kArrivalDistance) {
            SetPosition(MoveTowards(Position(), target, moveSpeed_ * Time::Delta()));
            co_await NextFrame();
        }
        // Closes the last gap of up to 0.1, so the error doesn't carry over to the next leg or the
        // final place.
        SetPosition(target);
    }
    // An empty path gets here at once, without waiting a frame.
    Call(onArrived);
}

void Passenger::StopCharacterMovement() {
    moveSpeed_ = 0;
    characterAnimations->PlayAnimation(CharacterAnimationType::Idle);
}

void Passenger::ResumeCharacterMovement() {
    moveSpeed_ = kMoveSpeed;
    characterAnimations->PlayAnimation(CharacterAnimationType::Walking);
}

void Passenger::MoveToSlot(Ref<SlotWaiting> slot, Action onFinish) {
    RunTo(slot->Position(), kToBenchSeconds).OnComplete([this, onFinish] {
        Call(onFinish);
        // Checked after the callback, which may already have sent the passenger on to a bus; going
        // idle then would break off its new run.
        if (!isInBus) ResetRotationAndAnimation();
    });
}

void Passenger::MoveToSlotWithUndo(Ref<Slot> slot, Action onFinish) {
    effects::PlayAndReturnParticle(effects::kPickTrail, this, colors_.particleColor);
    const float extraTime = Service<GameplayManager>()->level->GetUndoExtraTimeForMovingObstacle(this);
    // Runs backwards, facing away from the place it returns to. The level's time applies only when
    // it is above zero; otherwise the trip takes 0.15 s.
    RunTo(slot->StandingPosition(), extraTime > 0 ? extraTime : kUndoSeconds, true).OnComplete([this, onFinish] {
        ResetRotationAndAnimation();
        // Going idle changes only the animation type; the switch that RunTo turned on has to be
        // turned off separately.
        characterVisuals->EnableDisableAnimations(false);
        undoCharacter = true;
        // Back in its place, it no longer makes way for a group, whatever its kind.
        isMovingInGroup = false;
        behaviour_->SetAsAvailable();
        if (const auto holding = As<IPassengerHoldingBehaviour>()) holding->Undo();
        Call(onFinish);
    });
}

void Passenger::MoveToSlotBus(Ref<Object> entryPosition, Ref<SlotBus> slotBus, Action endCallback) {
    // Set at the start of the run, not on arrival, so that whoever checks the flag in between
    // already counts the passenger as aboard.
    isInBus = true;
    RunTo(entryPosition->Position(), kToBusSeconds).OnComplete([=, this] {
        TransferToNewSlotBusWithoutAnimation(slotBus, endCallback);
    });
}

void Passenger::MoveToSlotBusWithPickBooster(Ref<SlotBus> slotBus, Action endCallback) {
    ShedRestraints();
    behaviour_->SetMeshByState(PassengerMeshState::Running);
    SetCharacterOnOff(true);
    if (IsSeasonalQuest()) CollectCarried();

    StartRunning();
    effects::PlayAndReturnParticle(effects::kPickTrail, this, colors_.particleColor);
    isInBus = true;
    const auto fly = [this, slotBus](float t) {
        // The slot's position is read on each step, so the flight still ends on the slot if the
        // bus moves; at t = 1 the lift is zero and the lerp gives exactly that position.
        SetPosition(Parabola(Position(), slotBus->Position(), kFlightHeight, t));
    };
    Pending(Tween::Progress(this, kFlightSeconds, fly)).Ease(Ease::InCubic).OnComplete([=, this] {
        TransferToNewSlotBusWithoutAnimation(slotBus, endCallback);
    });
}

// Both ways into the bus end here. Without a slot the passenger isn't seated, but it still counts
// as aboard and the callback still runs.
void Passenger::TransferToNewSlotBusWithoutAnimation(Ref<SlotBus> slotBus, Action endCallback) {
    isInBus = true;
    SitOnSlotBus(slotBus);
    Call(endCallback);
}

void Passenger::SitOnSlotBus(const Ref<SlotBus>& slotBus) {
    if (!slotBus) return;
    // A turn still under way would go on rotating the model after its pose is reset below.
    turn_.Kill();
    SceneObject()->SetParent(slotBus);
    // Has to follow SetParent: the zero pose then means the slot's own place, not that of the old
    // parent.
    SceneObject()->ResetLocalPose();
    model->ResetLocalPose();
    slotBus->PlayFXExplosion();
    // SitOnBus does nothing when the sitting state is already shown, so the animations are
    // switched off here in any case.
    DisableAnimations();
    behaviour_->SitOnBus();
    characterAnimations->PlayAnimation(CharacterAnimationType::Sitting);
    characterAnimations->Hop();
}

void Passenger::ResetRotation() {
    DisableAnimations();
    behaviour_->SetAsAvailable();
    Tween::After(this, kResetRotationDelay, [this] {
        model->SetLocalRotation(kNoRotation);
        // Cleared together with the model's rotation, so the remembered one matches what is shown.
        originalRotation_ = Vec3(0);
    });
}

void Passenger::ResetRotationAndAnimation() {
    turn_.Kill();
    model->SetRotation(kNoRotation);
    characterAnimations->PlayAnimation(CharacterAnimationType::Idle);
}

void Passenger::DisableAnimations() {
    characterVisuals->EnableDisableAnimations(false);
}

void Passenger::KillTweens() {
    // Tweens are looked up by owner, and some belong to this component while others may belong to
    // its object, so both are cleared.
    Tween::KillAll(this);
    Tween::KillAll(SceneObject());
}

void Passenger::StartRunning() {
    characterVisuals->EnableDisableAnimations(true);
    characterAnimations->PlayAnimation(CharacterAnimationType::Running);
}

void Passenger::Face(Vec3 direction) {
    constexpr float kLeastSquaredLength = 1e-10f;
    direction.y = 0;
    // With the height dropped the figure stays upright. A direction shorter than 0.00001 keeps the
    // last facing, as at the end of RunTo, where target and position meet and no direction is
    // left.
    if (glm::dot(direction, direction) >= kLeastSquaredLength) model->SetRotation(LookRotation(direction));
}

Tween Passenger::RunTo(Vec3 target, float seconds, bool backwards) {
    // Face sets the model's rotation on each update below, so an older turn must not go on writing
    // to it.
    turn_.Kill();
    StartRunning();
    // The tween is returned so that callers can add what happens on arrival; this function itself
    // leaves the passenger running.
    return Pending(Tween::Move(this, target, seconds)).Ease(Ease::Linear).OnUpdate([=, this] {
        Face(backwards ? Position() - target : target - Position());
    });
}

}  // namespace game

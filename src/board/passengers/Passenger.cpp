/*
 * Sets up a pooled passenger, changes its kind, parks it and plays its feedback. SetBehaviour
 * installs a kind, SetColor paints the figure and InitConfig applies the record; ReplaceBehavior
 * repeats those steps on a live passenger. What depends on the kind goes to behaviour_, which only
 * DestroyCharacter and SetColorData test for being empty.
 */
#include "board/passengers/Passenger.h"

#include "board/gameplay/PendingWork.h"
#include "board/passengers/PassengerAnimations.h"
#include "board/passengers/PassengerEffects.h"
#include "board/passengers/PassengerFactory.h"
#include "board/passengers/PassengerVisuals.h"
#include "board/passengers/QuestColors.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"

namespace game {
namespace {

constexpr Vec3 kParkingPosition{1000};
constexpr float kUnavailableScale = 0.97f;
constexpr float kRemoveMechanicSeconds = 0.4f;
constexpr Vec3 kShakeAngle{0, 15, 0};
constexpr float kShakeSwingSeconds = 0.15f;

const PoolTemplate* ReleaseEffectOf(PassengerType type) {
    switch (type) {
        case PassengerType::Chained: return &effects::kChainRelease;
        case PassengerType::Frozen: return &effects::kIceRelease;
        case PassengerType::Spreading: return nullptr;
        default: return &effects::kRelease;
    }
}

}  // namespace

void Passenger::OnCreate() {
    Hub().OnChangedColorBlind.Add(this, &Passenger::SetColorData);
}

void Passenger::SetBehaviour(PassengerType type, Ref<PassengerKind> behaviour) {
    // Wrapped in ivy, a reserved passenger still waits for a reserved seat; any other change of kind ends that.
    isReserved_ = type == PassengerType::Reserved || (type == PassengerType::SpreadingIvy && isReserved_);
    // Type and behaviour are stored first, so EnterGame sees the passenger in its new state.
    type_ = type;
    behaviour_ = behaviour;
    behaviour_->EnterGame(this);
}

void Passenger::SetColor(ColorEnum colorType, const ColorDetail& colors, Ref<PassengerFactory> factory) {
    colorType_ = colorType;
    colors_ = colors;
    factory_ = factory;
    characterVisuals->SetColors(colors_, IsReserved());
}

void Passenger::SetColorData() {
    // A pooled passenger keeps its subscription, so the signal can arrive while it has no kind.
    if (!behaviour_) return;
    SetColor(colorType_, factory_->GetColorDetailByColor(colorType_).value(), factory_);
}

void Passenger::InitConfig() {
    SceneObject()->SetLocalRotation(kNoRotation);
    isInBus = isItStucked = undoCharacter = false;
    behaviour_->InitConfig(passengerConfig, colors_);
    originalRotation_ = Vec3(0);
}

void Passenger::DestroyCharacter() {
    const Ref<Object> object = SceneObject();
    object->EndWork();
    if (behaviour_) behaviour_->ExitGame(true);
    characterVisuals->Reset();
    moveSpeed_ = kMoveSpeed;
    // undoCharacter and isItStucked stay as they are until the next InitConfig clears them.
    isInBus = hasOpenPath = isMovingInGroup = isReserved_ = false;
    listCharactersUnchained_.clear();

    // Its stage or its seat may be about to go.
    object->SetParent(factory_);
    // The local reset comes before the position, which it would otherwise undo.
    object->ResetLocalPose();
    object->SetPosition(kParkingPosition);
    model->ResetLocalPose();
}

void Passenger::SetCharacterOnOff(bool on) {
    model->SetLocalScale(on ? 1 : kUnavailableScale);
    on ? behaviour_->SetAsAvailable() : behaviour_->SetAsNotAvailable();
}

void Passenger::ReplaceBehavior(PassengerType type, Ref<PassengerKind> newBehaviour) {
    behaviour_->ExitGame(false);
    SetBehaviour(type, newBehaviour);
    behaviour_->InitConfig(passengerConfig, colors_);
    // Same colours again: the new kind may have changed IsReserved, which SetColor passes to the
    // visuals.
    SetColor(colorType_, colors_, factory_);
}

void Passenger::ChangePassengerType(PassengerType type) {
    ReplaceBehavior(type, PassengerFactory::GetPassengerBehaviour(type, this));
}

void Passenger::ChangeToDefaultPassenger() {
    // A key or a plank goes to its chain or bridge first, as under the pick booster: a plain passenger carries none,
    // and without it the chain or the bridge could never open, leaving the passengers behind it stuck for good.
    UnlockChain();
    UnlockWoodKey();
    characterAnimations->Hop();
    // The effect is chosen now, since type_ is Normal by the time it plays: a chained passenger
    // would otherwise get kRelease in place of kChainRelease.
    Pending(Tween::After(this, kRemoveMechanicSeconds, [this, effect = ReleaseEffectOf(type_)] {
        ChangePassengerType(PassengerType::Normal);
        if (effect) effects::PlayAndReturnParticle(*effect, this);
    }));
}

void Passenger::PlayAngryEmoji() {
    characterVisuals->ShowAngryBubble();
}

void Passenger::RotateLeftAndRight() {
    // Targets are absolute angles around the resting rotation, so a shake cut short by the next
    // does not shift it. The model goes to +15, -15, +15 degrees and back in 0.075 + 0.15 + 0.15 +
    // 0.075 = 0.45 seconds, at an even speed because the outer swings cover half the angle.
    const auto swing = [this](Vec3 by, float seconds) {
        return Tween::LocalRotate(model, originalRotation_ + by, seconds).Ease(Ease::Linear);
    };
    turn_.Kill();
    turn_ = Tween::Sequence(model)
                .Append(swing(kShakeAngle, kShakeSwingSeconds / 2))
                .Append(swing(-kShakeAngle, kShakeSwingSeconds))
                .Append(swing(kShakeAngle, kShakeSwingSeconds))
                .Append(swing(Vec3(0), kShakeSwingSeconds / 2));
}

void Passenger::PlayCollectableAnim() {
    characterVisuals->ShowCollected("+1", 0.1f, 0.4f);
}

void Passenger::CollectCarried() {
    // TryCollectForQuest comes last because it does the counting: a special or undone passenger
    // must not reach it.
    if (!IsTypeOf(PassengerType::Normal) || undoCharacter || !TryCollectForQuest(colorType_)) return;
    // The count is already made here; the events only choose what is shown, and without one
    // nothing is.
    if (RemoteValues::fourthOfJulyIsActive()) {
        characterVisuals->ShowCollected("<sprite=flag>+1", 0.05f, 0.4f);
    } else if (RemoteValues::ThanksgivingActive()) {
        characterVisuals->ShowCollected("<sprite=pie>+1", 0.05f, 0.7f);
    }
}

}  // namespace game

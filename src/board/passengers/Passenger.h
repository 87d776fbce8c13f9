#pragma once

#include "Prelude.h"
#include "board/level/PassengerConfig.h"
#include "board/passengers/ColorTables.h"
#include "board/passengers/PassengerKind.h"

namespace game {

class PassengerAnimations;
class PassengerFactory;
class PassengerVisuals;
class SlotBus;
class SlotWaiting;

/// One figure on the board: it stands on a slot, walks to the exit, and waits or boards. Passengers are pooled, and
/// whatever depends on the kind is left to the behaviour.
class Passenger : public Component {
public:
    using ExitCallback = std::function<void(Ref<Passenger>, Ref<Slot>, std::vector<Vec3>)>;

    static constexpr float kMoveSpeed = 11.5f;

    // Set-up (Passenger.cpp).
    void SetBehaviour(PassengerType type, Ref<PassengerKind> behaviour);
    void SetColor(ColorEnum colorType, const ColorDetail& colors, Ref<PassengerFactory> factory);
    /// Once it has its record and its slot.
    void InitConfig();
    void Reinitialize() { InitConfig(); }
    /// Parks it, ready for the pool.
    void DestroyCharacter();

    PassengerType Type() const { return type_; }
    bool IsTypeOf(PassengerType type) const { return type_ == type; }
    /// Takes only a bus's reserved seats.
    bool IsReserved() const { return isReserved_; }
    ColorEnum ColorType() const { return colorType_; }
    const ColorDetail& Colors() const { return colors_; }
    const Ref<PassengerKind>& Behaviour() const { return behaviour_; }
    /// The behaviour as that kind or kind interface; empty for any other kind.
    template <class Kind>
    Ref<Kind> As() const {
        return behaviour_.As<Kind>();
    }
    bool CanMove() const { return behaviour_->CanMove(); }
    /// Shows whether it may be sent.
    void SetCharacterOnOff(bool on);

    void ReplaceBehavior(PassengerType type, Ref<PassengerKind> newBehaviour);
    void ChangePassengerType(PassengerType type);
    /// Becomes a plain passenger, after a short flourish.
    void ChangeToDefaultPassenger();

    // Each of these reaches only the kind that it is meant for (PassengerProbes.cpp).
    void SetSlot(Ref<Slot> slot);
    void Unchain();
    void AddCharacterUnchained(Ref<Passenger> character) { listCharactersUnchained_.push_back(character); }
    void UndoCharactersUnchained();
    void UndoCharacterBomb();
    void UndoTickBomb();
    void UndoCharacterSpreading();
    void UndoTickSpreading();
    bool IsFrozen() const;
    void ReduceIceTimer();
    void RenderActivatedFrozenState();
    void UndoFreeze();
    bool IsEntangled() const;
    void ReduceIvyTimer();
    void RenderActivatedEntangledState();
    void UndoEntangled();
    bool IsCurtained() const;
    void UnlockChain();
    void UnlockWoodKey();

    // Movement (PassengerMovement.cpp).
    void MoveAlongPath(std::vector<Vec3> path, Ref<Slot> slotFrom, ExitCallback onReachedExit);
    void MoveToBusDoor(Vec3 busEntryPosition, Action onReachedBusDoor);
    void StopCharacterMovement();
    void ResumeCharacterMovement();
    float MoveSpeed() const { return moveSpeed_; }
    void MoveToSlot(Ref<SlotWaiting> slot, Action onFinish);
    void MoveToSlotWithUndo(Ref<Slot> slot, Action onFinish);
    void MoveToSlotBus(Ref<Object> entryPosition, Ref<SlotBus> slotBus, Action endCallback);
    /// Sheds whatever holds it and flies straight into the seat.
    void MoveToSlotBusWithPickBooster(Ref<SlotBus> slotBus, Action endCallback);
    void TransferToNewSlotBusWithoutAnimation(Ref<SlotBus> slotBus, Action endCallback);
    void SitOnSlotBus(const Ref<SlotBus>& slotBus);
    void ResetRotation();
    void ResetRotationAndAnimation();
    void DisableAnimations();
    void KillTweens();

    // Feedback (Passenger.cpp).
    void PlayAngryEmoji();
    /// Shakes its head.
    void RotateLeftAndRight();
    /// The resting Euler angles of the model, around which it shakes.
    void UpdateOriginalRotation(Vec3 rotation) { originalRotation_ = rotation; }
    void PlayCollectableAnim();
    /// Counts what it carries for the collection quest, as the seasonal events do when it sets off.
    void CollectCarried();
    void CheckAndIterateDynamicQuestSpecialEvent() { CollectCarried(); }

    /// Holds the figure; turned and scaled independently of the passenger.
    Ref<Object> model;
    Ref<PassengerVisuals> characterVisuals;
    Ref<PassengerAnimations> characterAnimations;

    PassengerConfig passengerConfig;
    /// From the moment it is sent to a seat.
    bool isInBus = false;
    /// As of the board's last availability pass.
    bool hasOpenPath = false;
    /// An undo has brought it back, so it no longer counts for quests.
    bool undoCharacter = false;
    /// Its hand-holding group is walking, and may pass through its cell.
    bool isMovingInGroup = false;
    /// Inside a glass tunnel, and so unavailable even with a path.
    bool isItStucked = false;

private:
    void OnCreate() override;
    void SetColorData();
    void ShedRestraints();
    Routine Walk(std::vector<Vec3> points, Action onArrived);
    void StartRunning();
    void Face(Vec3 direction);
    /// Runs there in a straight line, facing that way or, when `backwards`, the other.
    Tween RunTo(Vec3 target, float seconds, bool backwards = false);

    PassengerType type_ = PassengerType::None;
    bool isReserved_ = false;
    Ref<PassengerKind> behaviour_;
    ColorEnum colorType_ = ColorEnum::None;
    ColorDetail colors_;
    Ref<PassengerFactory> factory_;
    float moveSpeed_ = kMoveSpeed;
    RoutineHandle walk_;
    Tween turn_;
    Vec3 originalRotation_{0};
    /// The neighbours that its last move unchained.
    std::vector<Ref<Passenger>> listCharactersUnchained_;
};

}  // namespace game

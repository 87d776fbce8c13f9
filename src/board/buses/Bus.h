#pragma once

#include "Prelude.h"
#include "board/buses/BusSkin.h"
#include "board/level/LevelEnums.h"

namespace game {

class BusesManager;
class Passenger;
class SlotBus;

enum class BusAnimationType { None, Idle, Start, Stop, DoorsOpen, DoorsClose };
enum class FlagAnimationType { None, Idle, Start, Stop, Bounce, Green };

/// Turns a bus's animation requests into the triggers of its two animators.
struct BusAnimationManager {
    void PlayAnimation(BusAnimationType type) const;

    /// Has the clips "Idle", "Accelerate" and "Break".
    Ref<Animator> vehicleAnimator;
    /// Has the clip "OpenDoors".
    Ref<Animator> doorAnimator;
};

/// One bus: its colour, its seats and who may take them. Buses are pooled.
class Bus : public Component {
public:
    void InitConfig(int reservedSlots, Ref<Object> newEntryPosition, int passengerCapacity, Ref<BusesManager> manager);
    void SetColor(ColorEnum colorType);
    /// Empties and hides it, ready for the pool.
    void ResetBus();

    ColorEnum ColorType() const { return colorType_; }
    int PassengerCapacity() const { return passengerCapacity_; }
    /// The reserved seats not yet taken.
    int ReservedSlots() const { return reservedSlots_; }
    /// As soon as every seat is assigned, even while the last passengers are still running.
    bool IsBusFull() const { return isBusFull_; }
    bool HasVIP() const { return hasVIP_; }
    const std::vector<Ref<SlotBus>>& GetSlotsBus() const { return slotsBus; }
    int EmptySeats() const;
    bool CheckIfBusFull() const { return EmptySeats() == 0; }

    /// The last free seats are held for reserved passengers, who take no others.
    bool CanEnterPassengerInBus(bool isReserved) const;
    /// Opens one reserved seat to anyone, for a reserved passenger who has become a plain one; false when none is left.
    bool ReleaseReservedSeat();
    /// Both return whether the bus is now full, and call back once the passenger sits.
    bool PutCharacterInBus(Ref<Passenger> passenger, std::function<void(Ref<SlotBus>)> endCallback);
    bool PutCharacterInBusWithPickBooster(Ref<Passenger> passenger, Action endCallback);
    /// Where passengers run to.
    Ref<Object> GetEntryTransform() const;
    Vec3 EntryPosition() const { return entryPosition_->Position(); }

    void PlayAnimation(BusAnimationType type, bool isInQueue);
    void PlayAnimation(BusAnimationType type, float delay, bool isInQueue);
    void PlayFlagAnimation(FlagAnimationType type);
    void PlayFlagAnimation(FlagAnimationType type, float delay);
    void KillTweens();

    BusSkin busSkin = BusSkin::Bus;
    std::vector<Ref<SlotBus>> slotsBus;
    /// The point before its own door.
    Ref<Object> localEntryPosition;
    /// Added to the queue's x, so that every length of bus shows its nose.
    float queuePosXOffset = 0;
    /// Whether it brakes visibly when it joins the queue.
    bool playAnimationInQueue = true;

    BusAnimationManager anim;
    /// Has a clip for each `FlagAnimationType`, and "Reset", which undoes "Green".
    Ref<Animator> flagAnim;
    Ref<Object> reservedSlotsHolder;
    Ref<WorldLabel> reservedSlotsText;
    Ref<ParticleSystem> flagParticles;
    /// The body and the doors.
    std::vector<Ref<MeshRenderer>> paintedRenderers;
    /// The colour's symbol, in colour-blind mode.
    Ref<WorldLabel> symbol;

private:
    void OnCreate() override;
    void UpdateMaterialTexture();
    Ref<SlotBus> AssignSeat(const Ref<Passenger>& passenger);
    Ref<SlotBus> GetEmptySlotBus(bool reserved);
    void RenderReservedSlots(bool isTheLast);
    /// Counts a passenger that sat down here for the collection under way, and shows it collected.
    void CollectSeated(const Ref<Passenger>& passenger) const;
    void CheckAndIterateDynamicQuest(const Ref<Passenger>& passenger) const { CollectSeated(passenger); }

    ColorEnum colorType_ = ColorEnum::Green;
    Ref<Object> entryPosition_;
    Ref<BusesManager> busesManager_;
    int passengerCapacity_ = 0;
    int reservedSlots_ = 0;
    bool isBusFull_ = false;
    bool hasVIP_ = false;
};

}  // namespace game

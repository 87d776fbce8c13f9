#pragma once

#include "Prelude.h"

namespace game {

class PowerUpAddTileView;
class SlotWaiting;
enum class ColorEnum;

/// Keeps the bench of the stage being played: who waits where, the extra places, and boarding from it.
class SlotsManager : public Component {
public:
    using Places = std::vector<Ref<SlotWaiting>>;

    const Places& Slots() const { return slots_; }
    void SetSlots(Places slots);
    /// Moves on to the next stage's bench, which takes over the state of this one.
    void SetNextSlots(Places slots);
    void InitConfig();
    /// The bench as a level begins: empty, with every extra place hidden.
    void ResetSlots();

    /// The first free place, or empty.
    Ref<SlotWaiting> GetEmptySlot() const;
    int TotalSlots() const;
    int TotalPassengersWaiting() const { return TotalSlots() - GetNumberOfEmptySlots(); }
    int GetNumberOfEmptySlots() const;
    bool AreAllSlotFull() const { return !GetEmptySlot(); }
    bool HasPassenger(ColorEnum color) const;

    /// Boards everyone whom a bus at the stop accepts, then offers what is free to those who stand at the exit.
    void CheckSlots();

    bool CanActivateExtraSlots() const;
    /// The extra-slot booster's places.
    void EnableNextExtraSlots();
    void EnableNextExtraSlots(int count);
    /// The continue offer's places.
    void EnableNextTempExtraSlots();
    void DisableExtraSlots();

    void EnableSlotPowerUp(Action onFinish);
    /// The power-up place, when it was in use.
    Ref<SlotWaiting> DisableSlotPowerUp();
    void MoveTopSlotsDefaultPosition();
    void MoveTopSlotsLeftSide();

    void UnlockSlot(int position);
    void UnlockAllCurrentSlots();

    /// Belongs to no stage; it joins the bench while the extra-tile power-up lasts.
    Ref<SlotWaiting> slotPowerUp;
    Ref<PowerUpAddTileView> powerUpAddTileView;
    Ref<Object> fxSlotPowerUpParent;

private:
    void OnCreate() override;
    void Start() override;
    void OpenExtraSlots(int count, void (SlotWaiting::*mark)());
    Routine AddSlotPowerUp(Action onFinish);
    void ShiftTopSlots(float offset);
    void OfferPlacesToThoseAtTheExit();

    Places slots_;
    /// The world x of the base places, as the stage laid them out.
    std::vector<float> defaultTopWaitingSlotPosXList_;
    int timesActivatedExtraSlots_ = 0;
    bool isPowerUpSlotEnabled_ = false;
    RoutineHandle addingPowerUp_;
};

}  // namespace game

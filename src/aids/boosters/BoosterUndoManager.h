#pragma once

#include "Prelude.h"

namespace game {

class Passenger;
class Slot;
class SlotWaiting;

/// The moves that the undo booster can take back.
/// TODO(boosters): it records nothing yet.
class BoosterUndoManager {
public:
    void AddToUndoList(Ref<Passenger> /*passenger*/, Ref<Slot> /*slotInitial*/, Ref<SlotWaiting> /*destination*/) {}
    void RemoveUndoIfPlayerEnterBus(const Ref<Passenger>& /*character*/) {}
    void UpdateCharachterWaitingSlot(const Ref<Passenger>& /*character*/, Ref<SlotWaiting> /*newSlotWaiting*/) {}
};

}  // namespace game

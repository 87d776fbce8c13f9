#pragma once

#include "Prelude.h"

namespace game {

class Passenger;
class Slot;
class SlotWaiting;

/// The moves that the undo booster can take back: one record for each passenger that waits on the bench after
/// leaving a grid cell, oldest first. It holds the board's objects without owning them.
class BoosterUndoManager {
public:
    struct Record {
        Ref<Passenger> passenger;
        Ref<Slot> slotInitial;
        Ref<SlotWaiting> slotWaitingDestination;
    };

    void AddToUndoList(Ref<Passenger> passenger, Ref<Slot> slotInitial, Ref<SlotWaiting> destination);
    /// Takes the newest record off the log; empty when there is none.
    std::optional<Record> GetUndo();
    /// Forgets the passenger's record as it leaves the bench for a bus.
    void RemoveUndoIfPlayerEnterBus(const Ref<Passenger>& character);
    /// Follows the passenger as the bench closes up.
    void UpdateCharachterWaitingSlot(const Ref<Passenger>& character, Ref<SlotWaiting> newSlotWaiting);
    /// For a new stage, which must not be told as a change.
    void ClearSilently() { undoList_.clear(); }

    bool IsEmpty() const { return undoList_.empty(); }

    Event<> OnUndoListChanged;

private:
    std::vector<Record>::iterator Find(const Ref<Passenger>& character);

    std::vector<Record> undoList_;
};

}  // namespace game

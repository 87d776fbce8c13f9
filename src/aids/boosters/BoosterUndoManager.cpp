/*
 * Keeps the log of undoable moves as a vector used like a stack: moves are appended, and an undo
 * takes the last. Passengers who board are erased from wherever they stand, and a change of bench
 * place rewrites the record. Changes of length raise the event once the vector is updated, so
 * listeners that ask IsEmpty get the new answer.
 */
#include "aids/boosters/BoosterUndoManager.h"

#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotWaiting.h"

namespace game {

void BoosterUndoManager::AddToUndoList(Ref<Passenger> passenger, Ref<Slot> slotInitial, Ref<SlotWaiting> destination) {
    undoList_.push_back({std::move(passenger), std::move(slotInitial), std::move(destination)});
    OnUndoListChanged.Raise();
}

std::optional<BoosterUndoManager::Record> BoosterUndoManager::GetUndo() {
    if (undoList_.empty()) return std::nullopt;
    Record newest = std::move(undoList_.back());
    undoList_.pop_back();
    OnUndoListChanged.Raise();
    return newest;
}

std::vector<BoosterUndoManager::Record>::iterator BoosterUndoManager::Find(const Ref<Passenger>& character) {
    return std::ranges::find_if(undoList_, [&](const Record& record) { return record.passenger == character; });
}

void BoosterUndoManager::RemoveUndoIfPlayerEnterBus(const Ref<Passenger>& character) {
    const auto found = Find(character);
    if (found == undoList_.end()) return;
    undoList_.erase(found);
    OnUndoListChanged.Raise();
}

void BoosterUndoManager::UpdateCharachterWaitingSlot(const Ref<Passenger>& character, Ref<SlotWaiting> newSlotWaiting) {
    const auto found = Find(character);
    // No event here: the number of records stays the same. A passenger without a record is
    // ignored.
    if (found != undoList_.end()) found->slotWaitingDestination = std::move(newSlotWaiting);
}

}  // namespace game

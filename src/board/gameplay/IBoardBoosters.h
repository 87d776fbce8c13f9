#pragma once

#include "Prelude.h"

namespace game {

class Passenger;
class Slot;
class SlotWaiting;

/// What the board asks of the boosters: whether the double bus is on offer, the log of moves that the undo takes
/// back, a fresh look at whom the pick could lift, and free undos. Registered by the boosters.
class IBoardBoosters {
public:
    virtual ~IBoardBoosters() = default;

    /// The fourth booster exists only when the remote list names it and switches it on.
    virtual bool IsDoubleBusEnabled() const = 0;
    /// Recomputes whether anyone could be picked, after the board has changed.
    virtual void CheckIfCanUsePickPassengerBooster() = 0;
    /// Takes back that many moves, one every little while, without spending a booster.
    virtual void DoUndoXTimes(int times) = 0;

    /// The passenger left its cell for that place on the bench.
    virtual void AddToUndoList(Ref<Passenger> passenger, Ref<Slot> cell, Ref<SlotWaiting> place) = 0;
    /// The passenger left the bench for a bus, and its move is no longer taken back.
    virtual void RemoveUndoIfPlayerEnterBus(const Ref<Passenger>& passenger) = 0;
    /// The passenger moved along the bench as it closed up.
    virtual void MoveUndoToPlace(const Ref<Passenger>& passenger, Ref<SlotWaiting> place) = 0;
};

}  // namespace game

#pragma once

#include "Prelude.h"
#include "board/slots/IGridObject.h"

namespace game {

class Bus;
class GameplayManager;
class Passenger;
class Slot;
class SlotWaiting;

/// Keeps track of the passengers in motion, and decides where each goes when it reaches the exit row.
class CharactersManager : public Component {
public:
    void Configure(Ref<GameplayManager> gameplayManager) { gameplayManager_ = gameplayManager; }

    /// Takes the slot's passenger off it and sends it along the path.
    void MoveCharacter(Ref<Slot> slot, const GridPath& path, const Action& onCharMoved);
    /// Onto a bus, else to the bench, else it stays. A passenger that is tried again has no slot and no path.
    void HandleCharacterReachedExit(Ref<Passenger> character, Ref<Slot> slotFrom, std::vector<Vec3> movementPath);
    bool CanPassengerEnterBusBySleightOfHand(const Ref<Passenger>& character) const;
    /// Sends a passenger to its seat in a bus that accepts it. `onSeated` runs before the bus may leave.
    void BoardBus(Ref<Passenger> character, const Ref<Bus>& bus, Action onSeated = {});

    void SetAreCharactersPaused(bool paused);
    void StopAllCharacterMovement();
    void ResumeCharactersMovement();
    /// Gives those who stand at the exit another try, as a bus or a place may have come free.
    void RetryCharactersWaitingAtExit();
    /// Closes the gaps of the bench.
    void OrderPassengersToTheLeft();

    /// Those on a path, and those walking to the place that they have on the bench.
    int NumberOfMovingCharacters() const { return int(movingCharacters_.size()); }
    int NumberOfWaitingCharacters() const { return int(waitingAtExitCharacters_.size()); }
    /// Those on a path or at the exit, who will each take a place unless they board.
    int NumberNeedingAPlace() const;
    /// Its walk to the bench ends early, as an undo takes it back to its cell or a bus takes it on the way.
    void StopWalkingToBench(const Ref<Passenger>& character);
    /// Somebody is on a path and has not been stopped.
    bool IsAnyoneWalking() const;
    void AddCharacterToMovingList(Ref<Passenger> character);
    void RemoveCharacterFromMovingList(Ref<Passenger> character);
    void ClearMovingCharactersList() {
        movingCharacters_.clear();
        walkingToBench_.clear();
    }
    void ClearWaitingCharactersList() { waitingAtExitCharacters_.clear(); }

    /// Ends the detour of video capture, which brings a passenger without a bus back to its cell.
    void HandleCharacterMovedToGridSlot(Ref<Passenger> passenger, Ref<Slot> slot);

private:
    void OnCreate() override;
    void SendToBench(Ref<Passenger> character, const Ref<Slot>& slotFrom, const Ref<SlotWaiting>& place);
    void SendOnDetour(Ref<Passenger> character, Ref<Slot> slotFrom, std::vector<Vec3> path);

    Ref<GameplayManager> gameplayManager_;
    std::vector<Ref<Passenger>> movingCharacters_;
    std::vector<Ref<Passenger>> waitingAtExitCharacters_;
    /// Those of the moving who already hold their place on the bench.
    std::vector<Ref<Passenger>> walkingToBench_;
};

}  // namespace game

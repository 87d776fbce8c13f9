#pragma once
// For videos: after every move the passengers of each column step forward into the free cells in front of them.

#include "Prelude.h"

namespace game {

class CharactersManager;
class GameplayManager;
class Level;
class Passenger;
class Slot;
enum class PassengerMoveReason;

class PassengerQueueMarchManager : public Component {
public:
    /// At each level start, while the switch "PASSENGER_QUEUE_MARCH" is on: the level's table is built, the lanes
    /// march once, and from then on after every move.
    void Initialize(int level);
    void CreateSlotMatrix();
    void MarchTheLanes(bool isUndo, PassengerMoveReason reason);
    /// The frontmost of the free cells straight in front of the slot; the slot itself when there is none.
    Ref<Slot> GetFurthestEmptySlot(const Ref<Slot>& slot) const;
    void MoveToDestination(Ref<Slot> current, Ref<Slot> destination);

protected:
    void Start() override;

private:
    Routine Prepare();
    Routine MarchLane(int x);
    void HandleCharacterMovedToGridSlot(Ref<Passenger> passenger);
    Routine ResetCharacterAfterMovingToGridSlot(Ref<Passenger> passenger);
    Ref<Slot> SlotAt(int x, int y) const;

    Ref<GameplayManager> gameplayManager_;
    Ref<CharactersManager> charactersManager_;
    Ref<Level> level_;
    /// Indexed [x][y] by the slots' grid coordinates; row 0, the exits', holds none.
    std::vector<std::vector<Ref<Slot>>> slotMatrix_;
};

}  // namespace game

#pragma once
// For videos: while the switch "PASSENGER_CLONING" is on, a tap on a passenger fills the free cells around it with
// copies of it instead of sending it.

#include "Prelude.h"

namespace game {

class GameplayManager;
class Passenger;
class Slot;

class CharacterCloningManager : public Component {
public:
    /// Copies of the passenger stand on each neighbour of the cell that exists, is no tunnel and is free.
    void ClonePassengerToAdjacentSlots(Vec2Int gridIndex, Ref<Passenger> characterToClone);

    Ref<GameplayManager> gameplayManager;

protected:
    void Start() override;

private:
    bool TakeTap(const Ref<Slot>& slot);
};

}  // namespace game

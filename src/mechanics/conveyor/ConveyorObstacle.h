#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/level/LevelEnums.h"

namespace game {

/// A ring of cells that carries its passengers one step on with every move.
/// TODO(conveyor): it has no rules and no model yet.
class ConveyorObstacle : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Conveyor;
    ConveyorObstacle() : Obstacle(kKind) {}

    int GetCharactersInsideCount() const { return 0; }
    Ref<Slot> GetPassengerSlot(const Ref<Passenger>& /*passenger*/) const { return {}; }
    std::vector<Ref<Slot>> GetSlotsCharacterInTopWithColorType(ColorEnum /*colorType*/) const { return {}; }
    std::vector<Ref<Slot>> GetAllSlotsCharacterInTopWithColorType(ColorEnum /*colorType*/) const { return {}; }
    std::vector<Ref<Slot>> GetAllSlotsCharacterInTop() const { return {}; }
    void RotatePassengersToExit() {}
    void UpdatePassengersState() {}
};

Ref<ConveyorObstacle> BuildConveyorObstacle(const Target& parent);

}  // namespace game

// What a built stage answers about its slots and obstacles.

#include "board/gameplay/Level.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/passengers/Passenger.h"
#include "board/pathfinding/Pathfinding.h"
#include "board/slots/Slot.h"
#include "mechanics/bridge/Bridge.h"
#include "mechanics/chain/ChainObstacle.h"
#include "mechanics/conveyor/ConveyorObstacle.h"
#include "mechanics/locked_area/LockedArea.h"
#include "mechanics/moving_obstacle/MovingObstacle.h"

namespace game {
namespace {

// Gives the first match in list order, or null. The result is a reference of its own, so the list
// may be a temporary, as it is for the obstacle queries below.
template <class T, class Test>
Ref<T> FirstWhere(const std::vector<Ref<T>>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : *found;
}

// Asks each conveyor the same question and joins the answers, conveyor by conveyor.
template <class Query>
Level::SlotList FromAllConveyors(const Level& level, Query query) {
    Level::SlotList all;
    for (const Ref<ConveyorObstacle>& conveyor : level.Obstacles<ConveyorObstacle>()) {
        std::ranges::copy(query(*conveyor), std::back_inserter(all));
    }
    return all;
}

}  // namespace

// Looks only at slots still in the list, so a position whose slot was removed gives null, as does
// one outside the grid.
Ref<Slot> Level::GetSlotByGridIndex(Vec2Int gridIndex) const {
    return FirstWhere(slots_, [gridIndex](const Ref<Slot>& slot) { return slot->GridIndex() == gridIndex; });
}

Vec2Int Level::GetNextSlotByDirection(Vec2Int gridIndex, RotationEnum direction, int slotCount) {
    const Vec2Int step = GridStep(direction);
    // From (2, 3) with a step of (0, -1) and a count of 2 this gives (2, 1). A direction without a
    // step gives (0, 0) instead of the starting index; that lies in the row of the exits, so no
    // slot of the stage has it.
    return step == Vec2Int(0) ? step : gridIndex + step * slotCount;
}

Level::SlotList Level::GetAdjacentSlots(Vec2Int gridIndex) const {
    using enum RotationEnum;
    SlotList adjacent;
    for (const RotationEnum side : {Up, Down, Left, Right}) {
        // Sides at the edge of the grid or without a slot are left out, so the list holds no nulls
        // and may be empty.
        if (const Ref<Slot> slot = GetSlotByGridIndex(gridIndex + GridStep(side))) adjacent.push_back(slot);
    }
    return adjacent;
}

// Works on a copy, so a caller may move passengers or change the stage's slots while walking the
// result.
Level::SlotList Level::GetSlotsWithCharacterInTop() const {
    SlotList occupied = slots_;
    std::erase_if(occupied, [](const Ref<Slot>& slot) { return !slot->characterInTop; });
    return occupied;
}

Level::SlotList Level::GetSlotsWithCharacterInTop(ColorEnum colorType) const {
    SlotList matching = GetSlotsWithCharacterInTop();
    // The color can be read without a null check because the list holds only occupied slots.
    std::erase_if(matching, [=](const Ref<Slot>& slot) { return slot->characterInTop->ColorType() != colorType; });
    return matching;
}

// Needs a real passenger: null would match the first empty slot.
Ref<Slot> Level::GetSlotByPassenger(const Ref<Passenger>& passenger) const {
    return FirstWhere(slots_, [&](const Ref<Slot>& slot) { return slot->characterInTop == passenger; });
}

Ref<Slot> Level::NearestFreeSlot(const Ref<Slot>& to) const {
    Ref<Slot> nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const Ref<Slot>& slot : slots_) {
        if (slot->characterInTop) continue;
        // Distance is counted in steps along rows and columns. Seen from (2, 2), free slots at (1,
        // 1) and (2, 4) are both 2 away, and the second wins because its row is higher.
        const Vec2Int away = glm::abs(slot->GridIndex() - to->GridIndex());
        // Of two as near, the one further back from the exits: the end of a line that has closed up.
        const int distance = away.x + away.y;
        // The tie test can read the nearest slot without a check, as the first free slot always
        // beats the starting maximum. With no free slot the result stays null.
        if (distance < nearestDistance ||
            (distance == nearestDistance && slot->GridIndex().y > nearest->GridIndex().y)) {
            nearest = slot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool Level::IsHeldByMovingObstacle(const Ref<Slot>& slot) const {
    return std::ranges::any_of(Obstacles<MovingObstacle>(),
                               [&](const Ref<MovingObstacle>& block) { return block->Holds(slot); });
}

Vec3 Level::GetGridWorldPosition(Vec2Int gridIndex) const {
    // Rows run away from the exits along negative z: index (2, 3) lies at (2, 0, -2) times the
    // spacing, and row 0 at z = 1. The parent's matrix then adds the place of the stage.
    return TransformPoint(slotsParent->WorldMatrix(), Vec3(gridIndex.x, 0, 1 - gridIndex.y) * kDistanceBetweenSlots);
}

bool Level::IsAnyPassengerOnSlots() const {
    return !GetSlotsWithCharacterInTop().empty();
}

// By value, as the caller may pass an element of this very list. The slot leaves searches and
// queries but stays among those that ResetLevel returns to the pool.
void Level::RemoveSlotInSlotList(Ref<Slot> slot) {
    std::erase(slots_, slot);
}

void Level::AddSlotInSlotList(const Ref<Slot>& slot) {
    // A slot that is already listed is not added twice. One that comes back goes to the end, so
    // the list does not keep the order of the grid.
    if (std::ranges::find(slots_, slot) == slots_.end()) slots_.push_back(slot);
}

void Level::ResetPathfinding() {
    pathfinding->ResetPathfinding();
}

// Slots and exits both go in, since a path leads from one to the other. The lists are handed over
// as they are at this moment.
void Level::InitializePathfinding() {
    pathfinding->AddGridObjects(slots_);
    pathfinding->AddGridObjects(slotsExit_);
}

GridPath Level::FoundShortPath(const Ref<Slot>& slotStart) const {
    // An empty path means that the slot has no way out, which is how the unchaining of neighbours
    // reads it.
    return pathfinding->GetShortPath(slotStart);
}

std::vector<Ref<Obstacle>> Level::ObstaclesOf(std::span<const ObstacleKind> kinds) const {
    std::vector<Ref<Obstacle>> found;
    for (const ObstacleKind kind : kinds) {
        // The result follows the order of the kinds given, and within a kind the order in which
        // the obstacles were made. CreateLevel relies on this to configure and block in the right
        // sequence. Entries that are gone are skipped.
        for (const Ref<Obstacle>& obstacle : obstacles_) {
            if (obstacle && obstacle->Kind() == kind) found.push_back(obstacle);
        }
    }
    return found;
}

std::vector<Ref<Obstacle>> Level::ObstaclesOf(ObstacleKind kind) const {
    return ObstaclesOf(std::array{kind});
}

std::vector<Ref<Obstacle>> Level::OtherObstacles(ObstacleKind kind) const {
    // Starts from the kinds that have a place in the configure order, so the others come back in
    // that order too.
    std::vector<ObstacleKind> kinds = ObstacleKindsBy(&ObstacleModule::configureOrder);
    std::erase(kinds, kind);
    return ObstaclesOf(kinds);
}

std::vector<Ref<LockedArea>> Level::LockedAreas() const {
    return Obstacles<LockedArea>();
}

Ref<ChainObstacle> Level::GetChainObstacleWithColor(ChainObstacleColor color) const {
    return FirstWhere(Obstacles<ChainObstacle>(), [color](const auto& chain) { return chain->Data().Color == color; });
}

Ref<Bridge> Level::GetBridgeObstacleWithColor(BridgeObstacleColor color) const {
    return FirstWhere(Obstacles<Bridge>(), [color](const auto& bridge) { return bridge->Data().Color == color; });
}

Level::SlotList Level::GetConveyorSlotsWithCharacterInTop(ColorEnum colorType) const {
    return FromAllConveyors(*this,
                            [=](auto& conveyor) { return conveyor.GetSlotsCharacterInTopWithColorType(colorType); });
}

Level::SlotList Level::GetAllConveyorSlotsWithCharacterInTop() const {
    return FromAllConveyors(*this, [](auto& conveyor) { return conveyor.GetAllSlotsCharacterInTop(); });
}

Level::SlotList Level::GetAllConveyorSlotsWithCharacterInTopWithColorType(ColorEnum colorType) const {
    return FromAllConveyors(*this,
                            [=](auto& conveyor) { return conveyor.GetAllSlotsCharacterInTopWithColorType(colorType); });
}

Ref<Slot> Level::GetConveyorSlot(const Ref<Passenger>& passenger) const {
    for (const Ref<ConveyorObstacle>& conveyor : Obstacles<ConveyorObstacle>()) {
        // The first conveyor that knows the passenger answers; one that is on no conveyor gives
        // null.
        if (const Ref<Slot> slot = conveyor->GetPassengerSlot(passenger)) return slot;
    }
    return {};
}

}  // namespace game

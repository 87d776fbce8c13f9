#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"

namespace game {

class Bridge;
class BusesManager;
class BusesPositions;
class ChainObstacle;
class LockedArea;
class PassengerFactory;
class Pathfinding;
class SlotsManager;
class SlotsWaitingList;
class WallRenderer;
struct LevelConfig;
struct PassengerConfig;
enum class BridgeObstacleColor;
enum class ChainObstacleColor;
enum class ColorEnum;
enum class PassengerType : int;
enum class RotationEnum;

/// The board of one stage. It builds itself from a level file and is then the meeting point of its slots,
/// passengers and obstacles.
class Level : public Component {
public:
    using SlotList = std::vector<Ref<Slot>>;
    using PassengerList = std::vector<Ref<Passenger>>;

    /// What all stages share.
    struct Services {
        Ref<BusesManager> busesManager;
        Ref<PassengerFactory> passengerFactory;
        Ref<SlotsManager> slotsManager;
        Ref<WallRenderer> wallRenderer;
    };

    static constexpr float kDistanceBetweenSlots = 1.3f;
    /// The pool of `SimpleObjectPool` that the cells come from.
    static constexpr std::string_view kSlotPool = "Slot";
    /// How far each stage of a level lies to the right of the one before.
    static constexpr float kDistanceBetweenStages = 30;

    // Building and tearing down (LevelConstruction.cpp).
    void InitConfig(const Services& services);
    /// The same for a later stage, whose bench takes over the state of the one before.
    void InitStageConfig(const Services& services);
    void RenderLevel(const LevelConfig& levelConfig, int levelIndex, bool adjustCameraWithAnimation,
                     int currentIndexLevel, float animDuration);
    /// The kind that a record's passenger is made as. Those queued in tunnels never come out with keys.
    static PassengerType KindOf(const PassengerConfig& config, bool isQueued = false);
    /// Makes the passenger of a record and stands it on the slot; the caller lists and configures it.
    Ref<Passenger> CreateCharacter(const Ref<Slot>& slot, const PassengerConfig& passengerConfig);
    void AdjustCamera();
    void AdjustCameraWithAnimation(int currentIndexLevel, float animDuration);
    void ResetLevel();

    /// The stage's own copy of its record, with the colours as they are shown.
    const LevelConfig& CurrentLevelConfig() const { return *currentLevelConfig_; }
    const Services& GetServices() const { return services_; }

    // Slots (LevelQueries.cpp). Those that an obstacle has taken are invisible here until it puts them back.
    const SlotList& Slots() const { return slots_; }
    Ref<Slot> GetSlotByGridIndex(Vec2Int gridIndex) const;
    static Vec2Int GetNextSlotByDirection(Vec2Int gridIndex, RotationEnum direction, int slotCount);
    /// Those above, below, left and right, in that order.
    SlotList GetAdjacentSlots(Vec2Int gridIndex) const;
    SlotList GetSlotsWithCharacterInTop() const;
    SlotList GetSlotsWithCharacterInTop(ColorEnum colorType) const;
    Ref<Slot> GetSlotByPassenger(const Ref<Passenger>& passenger) const;
    /// The free walkable slot nearest to that one, counted in cells; empty when none is free.
    Ref<Slot> NearestFreeSlot(const Ref<Slot>& to) const;
    /// Whether a sliding block rests on the slot, or is on its way to rest there.
    bool IsHeldByMovingObstacle(const Ref<Slot>& slot) const;
    Vec3 GetGridWorldPosition(Vec2Int gridIndex) const;
    bool IsAnyPassengerOnSlots() const;
    /// Every slot of the stage, covered ones too.
    const SlotList& AllSlots() const { return allSlots_; }

    // The walkable grid. After freeing slots, initialise it; after taking some, reset it first.
    void RemoveSlotInSlotList(Ref<Slot> slot);
    void AddSlotInSlotList(const Ref<Slot>& slot);
    void ResetPathfinding();
    void InitializePathfinding();
    GridPath FoundShortPath(const Ref<Slot>& slotStart) const;

    // Obstacles, in the order they were made.
    template <std::derived_from<Obstacle> T>
    std::vector<Ref<T>> Obstacles() const {
        std::vector<Ref<T>> found;
        for (const Ref<Obstacle>& obstacle : ObstaclesOf(T::kKind)) found.push_back(obstacle.As<T>());
        return found;
    }
    std::vector<Ref<Obstacle>> ObstaclesOf(ObstacleKind kind) const;
    /// Those of every other kind, which a moving obstacle runs into and a locked area covers.
    std::vector<Ref<Obstacle>> OtherObstacles(ObstacleKind kind) const;
    std::vector<Ref<LockedArea>> LockedAreas() const;
    bool IsAnyBridge() const { return !ObstaclesOf(ObstacleKind::Bridge).empty(); }
    bool IsAnyLockedArea() const { return !ObstaclesOf(ObstacleKind::LockedArea).empty(); }
    Ref<ChainObstacle> GetChainObstacleWithColor(ChainObstacleColor color) const;
    Ref<Bridge> GetBridgeObstacleWithColor(BridgeObstacleColor color) const;
    /// Leaves out the conveyors' exits.
    SlotList GetConveyorSlotsWithCharacterInTop(ColorEnum colorType) const;
    SlotList GetAllConveyorSlotsWithCharacterInTop() const;
    SlotList GetAllConveyorSlotsWithCharacterInTopWithColorType(ColorEnum colorType) const;
    Ref<Slot> GetConveyorSlot(const Ref<Passenger>& passenger) const;

    // Passengers (LevelHooks.cpp).
    /// Those still to be seated.
    const PassengerList& Characters() const { return characters_; }
    /// All that ever stood on this stage.
    const PassengerList& CharactersInLevel() const { return charactersInLevel_; }
    bool IsAllCharactersInBus() const { return characters_.empty(); }
    void AddCharacter(Ref<Passenger> character);
    void RemoveCharacter(Ref<Passenger> character);

    // After a move.
    void CheckIfCharactersCanMove();
    void CheckForAdjacentChainedPassengers(const Ref<Slot>& slot, const Ref<Passenger>& character);
    void CheckIfTunnelsAreFree(float moveCharacterDuration);
    void CheckIfGlassTunnelsAreFree(float moveCharacterDuration);
    /// Each frozen passenger, or one caught in ivy, of those that had a way out loses a level.
    void CrackActiveFrozenPassengers(const PassengerList& hadOpenPath);
    void CrackActiveEntangledPassengers(const PassengerList& hadOpenPath);
    void CheckIfCharacterKeyPassenger(const Ref<Passenger>& passenger);
    void CheckIfCharacterWoodKeyPassenger(const Ref<Passenger>& passenger);

    // Boards that no tap could finish. The argument counts the unseated passengers that have left the grid.
    bool CheckIfOnlyClosedCloaksRemain(int charactersInWaitingSlots) const;
    bool CheckIfOnlyFrozenCharactersRemained(int charactersInWaitingSlots) const;
    bool CheckIfOnlyConveyorCharactersRemained(int charactersInWaitingSlots) const;
    bool CheckIfOnlyEntangledCharactersRemained(int charactersInWaitingSlots) const;
    void ForceOpenCurtains();
    void UnfreezeAllPassengers();
    void RotatePassengerToExit();
    void UnTangledAllPassengers();

    // While the move of a passenger is taken back.
    void UndoCharactersBombInSlots(const Ref<Passenger>& passenger);
    void UndoCharactersSpreadingInSlots(const Ref<Passenger>& passenger);
    void UndoFreeze(const Ref<Passenger>& passenger);
    void UndoEntangled(const Ref<Passenger>& passenger);
    void UndoLockedArea(const Ref<Passenger>& passenger);
    void UndoMovingObstacle(const Ref<Passenger>& passenger, const Ref<Slot>& slot);
    void UndoConveyorObstacle(const Ref<Passenger>& passenger, const Ref<Slot>& slot);
    void UpdateConveyorPassengersState();
    float GetUndoExtraTimeForMovingObstacle(const Ref<Passenger>& passenger);

    /// After a booster has lifted a passenger into a bus: tells the pins, locked areas, moving obstacles, conveyors
    /// and stanchions, in that order.
    void CheckObstaclesPickPassenger(const Ref<Passenger>& passenger);

    /// Applies the chosen power-ups one after the other (LevelPowerUps.cpp).
    void SetPowerUps(Action onFinish);

    Ref<Pathfinding> pathfinding;
    Ref<BusesPositions> busesPositions;
    Ref<SlotsWaitingList> slotsWaitingList;
    /// Holds the slots' and the exits' parents, and is moved to centre the grid.
    Ref<Object> gridParent;
    Ref<Object> slotsParent;
    /// Placed and scaled so that its point (x, 0, 1) lies just beyond column x.
    Ref<Object> slotsExitParent;
    Ref<Object> charsParent;

private:
    void TakeServices(const Services& services);
    void CreateLevel(int levelIndex, int currentIndexLevel, float animDuration);
    void CreateCells();
    void CreateCell(Vec2Int cell, bool isSecretRow);
    Ref<Slot> CreateSlot(Vec2Int cell);
    void CreateObstacle(ObstacleKind kind, Vec2Int cell);
    void CreateExitSlots();
    void CreateBuses(float animDuration);
    std::shared_ptr<CellConfig> CellRecord(Vec2Int cell) const;
    std::vector<Ref<Obstacle>> ObstaclesOf(std::span<const ObstacleKind> kinds) const;
    int CountOnGrid(int charactersInWaitingSlots) const;
    Routine ApplyPowerUps(Action onFinish);

    Services services_;
    std::shared_ptr<LevelConfig> currentLevelConfig_;
    SlotList slots_;
    SlotList allSlots_;
    std::vector<Ref<SlotExit>> slotsExit_;
    std::vector<Ref<Obstacle>> obstacles_;
    PassengerList characters_;
    PassengerList charactersInLevel_;
};

}  // namespace game

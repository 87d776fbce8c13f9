// How a stage is built from its record and torn down again.

#include "board/buses/BusesManager.h"
#include "board/environment/WallRenderer.h"
#include "board/gameplay/IBoardBoosters.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerFactory.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/progression/LevelLoader.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotsManager.h"
#include "board/slots/SlotsWaitingList.h"
#include "board/stage/StageLayout.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/locked_area/LockedArea.h"
#include "mechanics/secret/SecretStickmanConfig.h"

namespace game {
namespace {

// Added to the shift in CreateLevel so that the middle of the columns, not the edge of the first
// one, lands on the centre line.
constexpr float kGridCenteringX = 0.5f;
constexpr float kLoadedEventDelaySeconds = 0.01f;

/// Makes a level that comes round again look new.
void ShiftColors(LevelConfig& config, int steps) {
    // A count of zero or less leaves the record as it is, so the remainder below is never taken of
    // a sum made smaller by the shift.
    if (steps <= 0) return;
    // The sum wraps round past the last color: if there were 10 colors, color 8 moved by 3 steps
    // would give 11 % 10 = 1. It is worked out in 64 bits so that a large step count cannot
    // overflow it.
    const auto shift = [steps](ColorEnum& color) { color = ColorEnum((int64_t(color) + steps) % kColorCount); };

    // Buses, locked areas and passengers all move by the same number of steps, so whatever matched
    // before still matches. Leaving one of them out would break the pairing of passengers with
    // buses.
    for (BusConfig& bus : config.busConfigs) shift(bus.color);
    for (CellArrayConfig& row : config.cellMatrix) {
        for (CellConfig& cell : row.cellArray) {
            if (cell.IsLockedArea()) shift(cell.LockedAreaData.Color);
            for (PassengerConfig& passenger : cell.passengers) shift(passenger.color);
        }
    }
}

// Turns the configured percentage into whole rows, rounded to the nearest: 30 percent of 9 rows is
// 2.7, hence 3. The clamp keeps the result between none and all of the rows. An inactive config,
// or a level that it does not list, gives 0.
int SecretPassengerRowCount(const LevelConfig& config) {
    const auto secret = RemoteValues::SecretStickmanConfig();
    if (!secret->IsActive || !secret->HasLevelID(config.ID)) return 0;
    return int(std::nearbyint(std::clamp(secret->SecretPercentage, 0.f, 100.f) * 0.01f * float(config.gridY)));
}

}  // namespace

// A passenger has one kind though its record may set several attributes, so the order of the tests
// is the priority: one both VIP and frozen comes out as VIP. Moving a line changes what such
// passengers become.
PassengerType Level::KindOf(const PassengerConfig& config, bool isQueued) {
    if (config.isReserved) return PassengerType::Reserved;
    if (config.isSecret) return PassengerType::Secret;
    if (config.HasBomb()) return PassengerType::Bomb;
    if (config.isChained) return PassengerType::Chained;
    // An open curtain counts as well as a closed one, so the kind tells that there is a curtain,
    // not that it is shut.
    if (config.curtainState == CurtainState::Closed || config.curtainState == CurtainState::Open) {
        return PassengerType::Curtain;
    }
    if (config.isVip) return PassengerType::VIP;
    if (config.isFrozen) return PassengerType::Frozen;
    if (config.HasConnections()) return PassengerType::Holding;
    // For a queued passenger both key tests are passed over, so one with a key goes on to
    // Spreading or Normal.
    if (!isQueued && config.HasKey()) return PassengerType::Key;
    if (!isQueued && config.HasWoodKey()) return PassengerType::WoodKey;
    if (config.HasSpreading()) return PassengerType::Spreading;
    return PassengerType::Normal;
}

namespace {

/// The obstacle that a cell is, as opposed to those that lie over it.
const ObstacleModule* CellObstacleOf(const CellConfig& cell) {
    // The first match in cellOrder wins, so that order settles which obstacle a cell is when its
    // record would satisfy several.
    for (const ObstacleModule* module : ObstacleModulesBy(&ObstacleModule::cellOrder)) {
        if (module->cell != ObstacleCell::Over && module->isOn(cell)) return module;
    }
    return nullptr;
}

// Moves the record's rows down by one, because row 0 of the grid belongs to the exits: cell (2, 0)
// becomes grid index (2, 1).
Vec2Int GridIndexOf(Vec2Int cell) {
    return {cell.x, cell.y + 1};
}

}  // namespace

// For the first stage: its waiting slots become the current ones. Has to run before RenderLevel,
// which already uses the services taken here.
void Level::InitConfig(const Services& services) {
    TakeServices(services);
    services.slotsManager->SetSlots(slotsWaitingList->slots);
}

// The counterpart for later stages. The waiting slots are handed over as the next ones, since the
// stage before is still on the board.
void Level::InitStageConfig(const Services& services) {
    TakeServices(services);
    services.slotsManager->SetNextSlots(slotsWaitingList->slots);
}

void Level::TakeServices(const Services& services) {
    services_ = services;
    services.busesManager->SetBusesPositions(busesPositions);
}

void Level::RenderLevel(const LevelConfig& levelConfig, int levelIndex, bool adjustCameraWithAnimation,
                        int currentIndexLevel, float animDuration) {
    // A clone, because CreateLevel shifts the colors in place. On the caller's own record,
    // building the level again would shift them a second time.
    currentLevelConfig_ = levelConfig.Clone();
    // First, as the bus queue may be fitted to the edge of the screen.
    if (!adjustCameraWithAnimation) AdjustCamera();
    CreateLevel(levelIndex, currentIndexLevel, animDuration);
    // The tunnels exist only once CreateLevel has run; asked sooner, both checks would find no
    // obstacle and release nobody.
    CheckIfTunnelsAreFree(0);
    CheckIfGlassTunnelsAreFree(0);
}

// The steps build on each other: cells give slots, passengers and obstacles, then these are
// configured, then the pathfinding takes the slots that remain, and the buses come last.
void Level::CreateLevel(int levelIndex, int currentIndexLevel, float animDuration) {
    LevelConfig& config = *currentLevelConfig_;
    ShiftColors(config, Service<ILevelBasedGameplayAPI>()->LevelLoader().GetColorChangeIterationCount());

    const float halfWidth = float(config.gridX) * kDistanceBetweenSlots * 0.5f;
    // With 4 columns and a spacing of 1, the shift is 0.5 - 2 = -1.5, which puts the columns at
    // -1.5, -0.5, 0.5 and 1.5.
    gridParent->SetPosition(gridParent->Position() + kRight * (kGridCenteringX - halfWidth));
    services_.wallRenderer->Render(config, kDistanceBetweenSlots, currentIndexLevel, animDuration);

    CreateCells();
    // Done after all cells are built rather than in CreateCharacter, so that a passenger being
    // configured finds every other one already in its slot.
    for (const Ref<Slot>& slot : GetSlotsWithCharacterInTop()) slot->characterInTop->InitConfig();
    CreateExitSlots();
    // Both orders matter: an obstacle may build on those configured before it, and a cell that two of them cover
    // belongs to the one that takes it first.
    for (const Ref<Obstacle>& obstacle : ObstaclesOf(ObstacleKindsBy(&ObstacleModule::configureOrder))) {
        obstacle->InitConfig(this);
    }
    for (const Ref<Obstacle>& obstacle : ObstaclesOf(ObstacleKindsBy(&ObstacleModule::blockOrder))) {
        obstacle->RemoveBlockedSlots();
    }
    // Takes the slot list as it stands, so it must follow both the removal of blocked slots and
    // the making of the exits.
    InitializePathfinding();
    CreateBuses(animDuration);

    // Listeners hear of the level a moment later, when the calls that build it have returned. The
    // values are copied into the callback, which outlives this method's locals.
    Pending(Tween::After(this, kLoadedEventDelaySeconds, [levelIndex, id = config.ID, currentIndexLevel] {
        Hub().OnLevelLoaded.Raise(levelIndex, id, currentIndexLevel);
    }));
}

void Level::CreateCells() {
    const LevelConfig& config = *currentLevelConfig_;
    // The secret rows are those furthest from the exits: of 8 rows with 3 secret ones, rows 5, 6
    // and 7. With a count of 0 this equals gridY, which no row reaches.
    const int firstSecretRow = config.gridY - SecretPassengerRowCount(config);
    for (int x = 0; x < config.gridX; ++x) {
        for (int y = 0; y < config.gridY; ++y) CreateCell({x, y}, y >= firstSecretRow);
    }
}

void Level::CreateCell(Vec2Int cell, bool isSecretRow) {
    // The reference outlives the pointer returned here because the stage's config owns the record.
    const CellConfig& record = *CellRecord(cell);
    if (record.IsCellDisabled()) return;

    const ObstacleModule* cellKind = CellObstacleOf(record);
    const ObstacleCell use = cellKind ? cellKind->cell : ObstacleCell::Open;
    // A closed cell gets neither slot nor passenger, and nothing is laid over it, but its own
    // obstacle is still made at the end.
    if (use != ObstacleCell::Closed) {
        const Ref<Slot> slot = CreateSlot(cell);
        // The passengers of a glass tunnel's cell are its queue.
        if (record.HasPassengers() && use != ObstacleCell::Queue) {
            const PassengerConfig& first = record.passengers.front();
            // Only a plain passenger on a plain cell is hidden. The replacement record keeps
            // nothing but the color, so anything special about the passenger would be lost.
            const bool hides = isSecretRow && !cellKind && !first.HasUniqueAttributes() && !first.HasConnections();
            AddCharacter(
                CreateCharacter(slot, hides ? PassengerConfig{.color = first.color, .isSecret = true} : first));
        }
        // Several obstacles may lie over one cell, so each that applies is made, unlike the single
        // one that the cell is.
        for (const ObstacleModule* over : ObstacleModulesBy(&ObstacleModule::cellOrder)) {
            if (over->cell == ObstacleCell::Over && over->isOn(record)) CreateObstacle(over->kind, cell);
        }
    }
    if (cellKind) CreateObstacle(cellKind->kind, cell);
}

Ref<Slot> Level::CreateSlot(Vec2Int cell) {
    const Ref<Slot> slot =
        Service<SimpleObjectPool>()->GetObject<Slot>(PoolTemplate{std::string(kSlotPool), BuildSlot});
    slot->SetActive(true);
    slot->SceneObject()->SetParent(slotsParent, false);
    // A pooled slot may come from an earlier stage, so its old state is cleared before the new
    // record goes in.
    slot->ResetSlot();
    slot->SetPosition(GetGridWorldPosition(GridIndexOf(cell)));
    slot->InitConfig(CellRecord(cell), GridIndexOf(cell));
    slots_.push_back(slot);
    // The other list can lose slots while the stage is in play; this one keeps them all, so that
    // ResetLevel can return each to the pool.
    allSlots_.push_back(slot);
    return slot;
}

Ref<Passenger> Level::CreateCharacter(const Ref<Slot>& slot, const PassengerConfig& passengerConfig) {
    const Ref<Passenger> passenger = services_.passengerFactory->GetPassenger(
        passengerConfig.color, charsParent->Position(), KindOf(passengerConfig));
    passenger->SceneObject()->SetParent(charsParent);
    passenger->SetPosition(slot->StandingPosition());
    passenger->passengerConfig = passengerConfig;
    // Slot and passenger point at each other, and both links must be set together: the queries
    // look from the slot, the passenger from its own side. Joining the stage's lists is left to
    // the caller.
    passenger->SetSlot(slot);
    slot->characterInTop = passenger;
    return passenger;
}

// Only places and records the obstacle. CreateLevel configures it later, when the obstacles of
// every cell exist.
void Level::CreateObstacle(ObstacleKind kind, Vec2Int cell) {
    const Ref<Obstacle> obstacle = Instantiate(BuildObstacle, kind, slotsParent);
    obstacle->SetPosition(GetGridWorldPosition(GridIndexOf(cell)));
    obstacle->SetGridIndex(GridIndexOf(cell));
    obstacle->cellConfig = CellRecord(cell);
    obstacles_.push_back(obstacle);
}

void Level::CreateExitSlots() {
    for (int x = 0; x < currentLevelConfig_->gridX; ++x) {
        const Ref<Object> object = Object::Create("SlotExit", slotsExitParent);
        object->SetLocalPosition({x, 0, 1});
        slotsExit_.push_back(object->Add<SlotExit>());
        slotsExit_.back()->SetGridIndex({x, 0});
    }
}

void Level::CreateBuses(float animDuration) {
    // The first stage comes with a duration of 0 and gets its buses at once. Later ones wait until
    // the camera has arrived.
    if (animDuration <= 0) return services_.busesManager->InitConfig(currentLevelConfig_->busConfigs);

    Pending(Tween::After(this, animDuration, [this] {
        services_.busesManager->InitConfig(currentLevelConfig_->busConfigs);
        // A quick player may have benched somebody before there was a bus.
        services_.slotsManager->CheckSlots();
        Service<IBoardBoosters>()->CheckIfCanUsePickPassengerBooster();
    }));
}

std::shared_ptr<CellConfig> Level::CellRecord(Vec2Int cell) const {
    // The pointer leads to a single cell but shares ownership of the whole config, so a slot or
    // obstacle holding it keeps the record alive. Rows come first, and an index outside the grid
    // throws.
    return {currentLevelConfig_, &currentLevelConfig_->cellMatrix.at(cell.y).cellArray.at(cell.x)};
}

void Level::ResetLevel() {
    Hub().OnResettingLevel.Raise();
    // Has to come before the passengers are destroyed and the slots go back to the pool, while the
    // objects to be returned still belong to the stage.
    for (const auto& area : LockedAreas()) area->ReturnObjectsToOriginalParents();
    // The member is emptied before the loop starts, so a listener that changes the stage's lists
    // cannot disturb the walk.
    for (const Ref<Passenger>& passenger : std::exchange(charactersInLevel_, {})) {
        passenger->DestroyCharacter();
        Hub().OnDestroyCharacter.Raise(passenger);
    }
    ResetPathfinding();
    services_.busesManager->ResetBuses();
    for (const Ref<Slot>& slot : std::exchange(allSlots_, {})) Service<SimpleObjectPool>()->ReturnObject(slot);

    // Exits and obstacles go with the stage's object.
    slots_.clear();
    characters_.clear();
}

}  // namespace game

/*
 * Keeps a rectangle of cells out of play until enough passengers of one colour have moved, then
 * raises it and hands it back. InitConfig lists the cells, hangs what stands on them under two
 * holders and sinks these; RemoveBlockedSlots relies on that list to take the slots from the
 * level. Reported moves and picks meet in CharacterMoved, which starts OpenAnim at zero. OpenAnim
 * then undoes the setup in a fixed order: rise, slots, hands, pathfinding, parents.
 */
#include "mechanics/locked_area/LockedArea.h"

#include "board/environment/WallRenderer.h"
#include "board/environment/WallView.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/IBoardBoosters.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/level/CellConfig.h"
#include "board/passengers/ColorTables.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/bridge/Bridge.h"
#include "mechanics/conveyor/ConveyorObstacle.h"
#include "mechanics/holding/PassengerHolding.h"

namespace game {
namespace {

// Bridge masks are lifted by this amount when the holders sink and lowered by it when they rise,
// so both moves must use the same value.
constexpr float kPushDown = 3.4f;
constexpr float kSinkDelay = 0.1f;
constexpr float kFirstPause = 0.15f;
constexpr float kDoorSeconds = 0.5f;
constexpr float kDoorsPause = 0.8f;
constexpr float kRiseSeconds = 0.6f;
// Has to outlast the slowest rise, 0.6 + 0.075 = 0.675 seconds, as the cover goes away right after
// this pause.
constexpr float kRisePause = 0.7f;
constexpr float kLastPauseShare = 0.3f;
constexpr float kEarliestRise = -0.06f;
constexpr float kLatestRise = 0.075f;

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

void LockedArea::InitConfig(Ref<Level> level) {
    level_ = level;
    data_ = cellConfig->LockedAreaData;
    Hub().OnCharacterMoved.Add(this, &LockedArea::OnCharacterMoved);
    Hub().OnLaunchPadVisible.Add(this, &LockedArea::OnLaunchPadVisible);
    Hub().OnChangedColorBlind.Add(this, &LockedArea::ShowColor);
    Service<GameplayManager>()->OnStartLevel.Add(this, &LockedArea::OnStartLevel);

    // The rectangle runs VerticalLength cells along Direction and HorizontalLength cells clockwise
    // of it. Lengths of 2 across and 3 along list six cells: three from the anchor, then three
    // from its clockwise neighbour.
    const RotationEnum across = Clockwise(data_.Direction);
    for (int h = 0; h < data_.HorizontalLength; ++h) {
        const Vec2Int start = Level::GetNextSlotByDirection(GridIndex(), across, h);
        for (int v = 0; v < data_.VerticalLength; ++v) {
            blockedSlotIndexes_.push_back(Level::GetNextSlotByDirection(start, data_.Direction, v));
        }
    }

    otherObstacles_ = level->OtherObstacles(kKind);
    // Only obstacles anchored inside the rectangle are held; one that merely reaches in from
    // outside is left alone.
    std::erase_if(otherObstacles_,
                  [this](const Ref<Obstacle>& other) { return !Contains(blockedSlotIndexes_, other->GridIndex()); });
    for (const auto& other : otherObstacles_) {
        // A conveyor inside stands still until OpenAnim lets it turn again.
        if (const auto conveyor = other.As<ConveyorObstacle>()) conveyor->SetCanRotate(false);
    }

    currentCount_ = data_.Count;
    ShowCount();
    // Starting from the opposite extremes lets the first cell set both corners. With no cells they
    // would stay there, hence the check for an empty list before the cover is fitted.
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2Int cell : blockedSlotIndexes_) {
        const Vec3 at = level->GetGridWorldPosition(cell) - Position();
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    if (looks.fit && !blockedSlotIndexes_.empty()) {
        // The corners are cell centres: three cells in a row span two spacings, and adding one
        // more covers the outer half cell at either end.
        looks.fit((low + high) * 0.5f, Vec2(high.x - low.x, high.z - low.z) + Level::kDistanceBetweenSlots);
    }
    ShowColor();

    const Ref<WallRenderer> walls = level->GetServices().wallRenderer;
    // Walls are counted one row lower than slots, so grid cell (2, 3) asks for wall (2, 2). The
    // wall comes first because a cell without a slot is skipped after it.
    for (const Vec2Int cell : blockedSlotIndexes_) {
        // A disabled cell inside sinks and rises with the rest, as the wall that fills it.
        if (const Ref<WallView> wall = walls ? walls->TryGetWallViewWithCoordinates(cell - Vec2Int(0, 1)) : nullptr) {
            Keep(wall->SceneObject(), looks.slotsParent);
        }
        const Ref<Slot> slot = level->GetSlotByGridIndex(cell);
        if (!slot) continue;
        Keep(slot->SceneObject(), looks.slotsParent);
        const Ref<Passenger> passenger = slot->characterInTop;
        if (!passenger) continue;
        Keep(passenger->SceneObject(), looks.charactersParent);
        characters_.push_back(passenger);
        // Hand-holders wait for OnStartLevel, since their SetAsNotAvailable would wake them again
        // beside a partner that can move.
        if (!passenger->IsTypeOf(PassengerType::Holding)) passenger->Behaviour()->SetAsNotAvailable();
    }
    for (const Ref<Obstacle>& other : otherObstacles_) Keep(other->SceneObject(), looks.slotsParent);

    const Ref<Object> slots = looks.slotsParent, characters = looks.charactersParent;
    // By now everything hangs on the two holders at board height, so one shift of each lowers it
    // all. The lambda keeps its own copies of the holders and masks.
    Pending(Tween::After(this, kSinkDelay, [slots, characters, masks = BridgeMasks()] {
        for (const Ref<Object>& holder : {slots, characters}) {
            holder->SetLocalPosition(holder->LocalPosition() - kUp * kPushDown);
        }
        // A bridge's river reaches beyond the doors: its ground stays cut away while the bridge is down.
        for (const Ref<Object>& mask : masks) mask->SetPosition(mask->Position() + kUp * kPushDown);
    }));
}

std::vector<Ref<Object>> LockedArea::BridgeMasks() const {
    std::vector<Ref<Object>> masks;
    for (const Ref<Obstacle>& other : otherObstacles_) {
        if (const auto bridge = other.As<Bridge>(); bridge && bridge->mask) masks.push_back(bridge->mask);
    }
    return masks;
}

void LockedArea::Keep(const Ref<Object>& object, const Ref<Object>& holder) {
    // Only the first parent is recorded. An object taken twice would otherwise list a holder as
    // its origin and never get home.
    if (std::ranges::none_of(originalParents_, [&](const auto& entry) { return entry.first == object; })) {
        originalParents_.emplace_back(object, object->Parent());
    }
    object->SetParent(holder);
}

void LockedArea::RemoveBlockedSlots() {
    for (const Vec2Int cell : blockedSlotIndexes_) {
        if (const Ref<Slot> slot = level_->GetSlotByGridIndex(cell)) {
            // OpenAnim gives the slots back from this collection, so each is stored before it
            // leaves the level's list.
            blockedSlots_.push_back(slot);
            level_->RemoveSlotInSlotList(slot);
        }
    }
}

void LockedArea::OnCharacterMoved(Ref<Passenger> passenger, Ref<Slot> /*slot*/) {
    CharacterMoved(passenger);
}

void LockedArea::CharacterMoved(const Ref<Passenger>& passenger) {
    // The same passenger can be reported both by the hub and as picked, so the list of those
    // registered makes it count once.
    if (!passenger || passenger->ColorType() != data_.Color || Contains(registeredPassengers_, passenger)) return;
    registeredPassengers_.push_back(passenger);
    --currentCount_;
    ShowCount();
    Service<ISoundAPI>()->PlaySFX(SoundType::LockCount);
    // Each passenger counted shows, also once the doors have begun to open.
    if (looks.feelCount) looks.feelCount();
    // The count may go on below zero: with a Count of 2, a third passenger makes it -1, and
    // isOpened_ keeps the doors from opening twice.
    if (currentCount_ <= 0 && !isOpened_) Pending(StartRoutine(OpenAnim()));
}

// Gives one back only for a passenger that was counted, and forgets it, so that it counts again on
// its next move.
void LockedArea::UndoPassenger(Ref<Passenger> passenger, Ref<Slot> /*slot*/) {
    if (!passenger || passenger->ColorType() != data_.Color || !Contains(registeredPassengers_, passenger)) return;
    std::erase(registeredPassengers_, passenger);
    ++currentCount_;
    ShowCount();
}

void LockedArea::OnLaunchPadVisible(bool isVisible) {
    // Forgets who was counted but leaves the count as it stands, so undoing one of those moves
    // later gives nothing back.
    if (!isVisible) registeredPassengers_.clear();
}

void LockedArea::OnStartLevel() {
    // Greyed with their hands out to the neighbours that the level gives them, like those around them.
    for (const Ref<Passenger>& passenger : characters_) {
        if (const auto holding = passenger ? passenger->As<PassengerHolding>() : nullptr) {
            holding->SetMeshNotAvailableForce();
        }
    }
}

void LockedArea::ShowColor() {
    // Without a real colour the doors keep the look they were built with.
    if (!IsRealColor(data_.Color)) return;
    if (looks.paint) looks.paint(PaintOf(data_.Color));
    if (looks.showSymbol) looks.showSymbol(IsColorBlindMode() ? SymbolOf(data_.Color) : "");
}

void LockedArea::ShowCount() {
    if (looks.counter) looks.counter->SetText(std::to_string(currentCount_));
}

Routine LockedArea::OpenAnim() {
    isOpened_ = true;
    const std::vector<Ref<Object>> masks = BridgeMasks();
    // The floor would stand over a bridge's river.
    if (looks.floor) {
        // The floor shows only when no bridge is held here.
        looks.floor->SceneObject()->SetActive(masks.empty());
        looks.floor->color = looks.floorStart;
    }
    looks.counter->SetActive(false);
    Service<ISoundAPI>()->PlaySFX(SoundType::GatesOpen);
    co_await Seconds(kFirstPause);

    if (looks.openDoors) looks.openDoors(kDoorSeconds);
    co_await Seconds(kDoorsPause);

    // Both holders rise to local height 0 rather than by a distance, so they end level however far
    // apart their timings are.
    Pending(Tween::LocalMoveY(looks.slotsParent, 0.f, kRiseSeconds)).Ease(Ease::OutBack);
    // The passengers come up a little out of step with their platform.
    const float lag = Random::Looks().Range(kEarliestRise, kLatestRise);
    Pending(Tween::LocalMoveY(looks.charactersParent, 0.f, kRiseSeconds + lag)).Ease(Ease::OutBack);
    if (looks.floor) Pending(Tween::Tint(looks.floor, looks.floorEnd, kRiseSeconds));
    // The rivers come up with their bridges.
    for (const Ref<Object>& mask : masks) mask->SetPosition(mask->Position() - kUp * kPushDown);
    co_await Seconds(kRisePause);

    looks.cover->SetActive(false);
    if (looks.floor) looks.floor->SceneObject()->SetActive(false);
    co_await Seconds(kRiseSeconds * kLastPauseShare);

    std::vector<Ref<Slot>> keptByConveyors;
    for (const auto& other : otherObstacles_) {
        const auto conveyor = other.As<ConveyorObstacle>();
        if (!conveyor) continue;
        conveyor->SetCanRotate(true);
        // Slots that a conveyor blocks for itself must stay off the level's list even now that the
        // area is open, so they are gathered first and left out below.
        std::ranges::copy(conveyor->BlockedSlots(), std::back_inserter(keptByConveyors));
    }
    for (const Ref<Slot>& slot : blockedSlots_) {
        if (!Contains(keptByConveyors, slot)) level_->AddSlotInSlotList(slot);
    }
    // The hand-holders inside found none of their neighbours at the level's start, as these cells were out of the
    // board; they take their hands now, before the board sees who can move, as a partner that can makes them free.
    for (const Ref<Slot>& slot : blockedSlots_) {
        const Ref<Passenger>& passenger = slot->characterInTop;
        const auto holding = passenger ? passenger->As<PassengerHolding>() : nullptr;
        if (!holding) continue;
        // The slot comes before the hands, as the neighbours are looked up from its grid index,
        // and after the loop above, as that lookup needs the slots back in the level.
        holding->SetSlot(slot);
        holding->GetPassengersConnections();
    }
    // Pathfinding is rebuilt once the slots are back, and only then is it asked who can move; the
    // other way round, the new cells would be missed.
    level_->InitializePathfinding();
    level_->CheckIfCharactersCanMove();
    ReturnObjectsToOriginalParents();
    Service<IBoardBoosters>()->CheckIfCanUsePickPassengerBooster();
}

void LockedArea::ReturnObjectsToOriginalParents() {
    // The list is emptied before the loop, so a second call finds nothing to move. Entries whose
    // object or parent is null are passed over.
    for (const auto& [object, parent] : std::exchange(originalParents_, {})) {
        if (object && parent) object->SetParent(parent);
    }
}

}  // namespace game

/*
 * Ties a passenger to the neighbours whose hands it holds, so that they become available and leave
 * together. InitConfig stores only directions; GetPassengersConnections turns them into partners
 * and their slots, and needs SetSlot to have come first, as it looks around from that slot.
 * Availability then spreads through SetMeshByState and ForceAsAvailable, and movement through
 * StartMovingPath. Partners may hold each other, so isAvailableForced_ and isMoved_ keep both from
 * going round in circles.
 */
#include "mechanics/holding/PassengerHolding.h"

#include "art/KeptModels.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/level/LevelConfig.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerModel.h"
#include "board/passengers/PassengerVisuals.h"
#include "board/slots/Slot.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

/// Half the distance between two cells, where the hands of neighbours meet.
constexpr float kReach = 0.64f;

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

// A step of one column on the same row: Left gives {-1, 0}, and every other value counts as Right.
Vec2Int Beside(RotationEnum side) {
    return {side == RotationEnum::Left ? -1 : 1, 0};
}

/// Arms out toward the partners on either side, awake or dozing.
MeshPtr BuildHands(bool left, bool right, bool isAvailable) {
    // Only the hands that reach out are overridden; the other keeps its place in the chosen pose.
    FigurePose pose = isAvailable ? FigurePose{} : figure::DozingPose();
    const float height = isAvailable ? 0.52f : 0.42f;
    if (left) pose.leftHand = {-kReach, height, -0.02f};
    if (right) pose.rightHand = {kReach, height, -0.02f};
    return figure::Build(pose);
}

}  // namespace

void PassengerHolding::ExitGame(bool needDisable) {
    GetPassenger()->isMovingInGroup = false;
    // The one-time subscription from InitConfig may still be waiting if the level never finished
    // loading.
    Hub().OnLevelLoaded.Remove(this, &PassengerHolding::GetPassengersConnections);
    PassengerKind::ExitGame(needDisable);
}

void PassengerHolding::InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& /*colors*/) {
    handsConnections_ = passengerConfig.connectionDirections;
    isMoved_ = isAvailableForced_ = false;
    Hub().OnLevelLoaded.AddOnce(this, &PassengerHolding::GetPassengersConnections);
}

void PassengerHolding::StartMovingPath() {
    ShowState(PassengerMeshState::Running);
    // The flag goes up before any partner is sent, so a call that comes back round through the
    // partners stops here instead of pulling them again.
    if (std::exchange(isMoved_, true)) return;
    const std::vector<Ref<Slot>> pulled = GetHoldedSlots();
    // GetHoldedSlots returns only filled slots, so characterInTop is set here. In the loop below
    // it may be gone, which is why all are marked before the first is sent.
    for (const Ref<Slot>& slot : pulled) slot->characterInTop->isMovingInGroup = true;
    for (const Ref<Slot>& slot : pulled) {
        // An earlier partner may have pulled this one along already.
        const Ref<Passenger> partner = slot->characterInTop;
        if (!partner) continue;
        partner->Behaviour()->SetAsAvailable();
        Service<GameplayManager>()->MovePassengerOnSlot(slot, PassengerMoveReason::holding_hands);
    }
}

// Asking for Idle_Not_Available can end in Idle_Available. In a row A-B-C where B holds both,
// greying B while A can move shows B awake, and B then frees C too.
void PassengerHolding::SetMeshByState(PassengerMeshState state) {
    if (state != PassengerMeshState::Idle_Not_Available) {
        ShowState(state);
    } else if (IsPartnerFree(RotationEnum::Left) || IsPartnerFree(RotationEnum::Right)) {
        Visuals().SetAvailable(true);
        state = PassengerMeshState::Idle_Available;
        ShowState(state);
    } else {
        return ShowState(state);
    }
    // Only becoming available spreads to the partners; running or staying grey does not.
    if (state != PassengerMeshState::Idle_Available) return;
    for (const Ref<Slot>& slot : slotsConnections_) {
        const Ref<Passenger>& partner = slot->characterInTop;
        const auto holding = partner ? partner->As<IPassengerHoldingBehaviour>() : nullptr;
        // The slot may have been filled by somebody else since the hands were taken, so its
        // passenger must still be in the partner list.
        if (holding && Contains(passengersConnections_, partner)) holding->ForceAsAvailable();
    }
}

void PassengerHolding::SetAsAvailable() {
    Visuals().SetAvailable(true);
    SetMeshByState(PassengerMeshState::Idle_Available);
}

// Clearing the flag first lets a partner force this one again later. The grey look is not final,
// as SetMeshByState reverses it when a held partner can move.
void PassengerHolding::SetAsNotAvailable() {
    isAvailableForced_ = false;
    Visuals().SetAvailable(false);
    SetMeshByState(PassengerMeshState::Idle_Not_Available);
}

void PassengerHolding::Undo() {
    // The next departure has to pull the partners along again; the partner lists themselves are
    // kept.
    isMoved_ = false;
    if (passengerSlot_ && passengerSlot_->characterInTop) passengerSlot_->characterInTop->isMovingInGroup = false;
}

void PassengerHolding::ForceAsAvailable() {
    // Ends the spread between two who hold each other: A frees B, B forces A, A forces B again,
    // and B returns here because its flag is already up.
    if (std::exchange(isAvailableForced_, true)) return;
    Visuals().SetAvailable(true);
    SetMeshByState(PassengerMeshState::Idle_Available);
}

std::vector<Ref<Slot>> PassengerHolding::GetHoldedSlots() const {
    std::vector<Ref<Slot>> held;
    for (const Ref<Slot>& slot : slotsConnections_) {
        if (slot->characterInTop && Contains(passengersConnections_, slot->characterInTop)) held.push_back(slot);
    }
    return held;
}

void PassengerHolding::GetPassengersConnections() {
    handsFromFile_ = false;
    slotsConnections_.clear();
    passengersConnections_.clear();
    // Right is taken before Left, so StartMovingPath sends the partners in that order.
    for (const RotationEnum side : {RotationEnum::Right, RotationEnum::Left}) {
        const Ref<Passenger> partner = Holds(side) ? PassengerBeside(side) : nullptr;
        if (!partner) continue;
        passengersConnections_.push_back(partner);
        // A partner was just found through this same slot, so neither the level nor the slot can
        // be null here.
        slotsConnections_.push_back(OwnLevel()->GetSlotByGridIndex(passengerSlot_->GridIndex() + Beside(side)));
    }
}

MeshPtr PassengerHolding::MeshFor(PassengerMeshState state) const {
    const bool isAvailable = state == PassengerMeshState::Idle_Available;
    if (!isAvailable && state != PassengerMeshState::Idle_Not_Available) return PassengerKind::MeshFor(state);
    const auto reaches = [this](RotationEnum side) {
        return Holds(side) && (handsFromFile_ ? IsFilledInFile(side) : bool(PassengerBeside(side)));
    };
    return HandsMesh(reaches(RotationEnum::Left), reaches(RotationEnum::Right), isAvailable);
}

bool PassengerHolding::Holds(RotationEnum side) const {
    return Contains(handsConnections_, side);
}

Ref<Level> PassengerHolding::OwnLevel() const {
    return passengerSlot_ ? passengerSlot_->SceneObject()->FindInParents<Level>() : nullptr;
}

Ref<Passenger> PassengerHolding::PassengerBeside(RotationEnum side) const {
    const Ref<Level> level = OwnLevel();
    if (!level) return nullptr;
    const Ref<Slot> slot = level->GetSlotByGridIndex(passengerSlot_->GridIndex() + Beside(side));
    return slot ? slot->characterInTop : nullptr;
}

void PassengerHolding::SetMeshNotAvailableForce() {
    handsFromFile_ = true;
    Visuals().SetAvailable(false);
    ShowState(PassengerMeshState::Idle_Not_Available);
}

bool PassengerHolding::IsFilledInFile(RotationEnum side) const {
    const Ref<Level> level = OwnLevel();
    if (!level || !passengerSlot_) return false;
    // Grid indices count the exit row; the level file's rows do not.
    const Vec2Int cell = passengerSlot_->GridIndex() + Beside(side) - Vec2Int(0, 1);
    // With its own slot at (2, 3), the Left side is (1, 3) on the grid and (1, 2) in the file. A
    // null config counts as empty.
    const CellConfig* config = level->CurrentLevelConfig().GetCellConfig(cell.x, cell.y);
    return config && config->HasPassengers();
}

// Being able to move is not enough: a passenger who came to that cell after the hands were taken
// is no partner and frees nobody.
bool PassengerHolding::IsPartnerFree(RotationEnum side) const {
    if (!Holds(side)) return false;
    const Ref<Passenger> partner = PassengerBeside(side);
    return partner && Contains(passengersConnections_, partner) && partner->CanMove();
}

MeshPtr PassengerHolding::HandsMesh(bool left, bool right, bool isAvailable) const {
    // Each pair of hands costs its own draw call, so all holders share these.
    static art::KeptModels<int> meshes([](int i) { return BuildHands(i & 1, i & 2, i & 4); });
    if (!left && !right)
        return PassengerKind::MeshFor(isAvailable ? PassengerMeshState::Idle_Available
                                                  : PassengerMeshState::Idle_Not_Available);
    // The key packs left as 1, right as 2 and available as 4, and BuildHands unpacks the same
    // bits. An awake holder reaching right only gives 2 + 4 = 6.
    return meshes.Get(int(left) | int(right) << 1 | int(isAvailable) << 2);
}

}  // namespace game

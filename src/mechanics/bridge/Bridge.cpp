/*
 * Works out which cells a bridge and its river cover, takes their slots out of play and counts the
 * planks that arrive. InitConfig collects the slots and has the model built, and
 * RemoveBlockedSlots takes them off the level's list. ReceivePlank flies a plank in and calls
 * BuildBridge on landing, and the last plank puts the bridge's slots back while the river's stay
 * out.
 */
#include "mechanics/bridge/Bridge.h"

#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/slots/Slot.h"

namespace game {
namespace {

constexpr float kPlankFlightSeconds = 0.5f;
constexpr float kPlankShrinkDelaySeconds = 0.25f;
constexpr float kPlankShrinkSeconds = 0.25f;
constexpr float kOpenDelaySeconds = 0.5f;

/// The crossing direction, the direction across it and the side where the river's left part lies.
struct BridgeAxes {
    RotationEnum along;
    RotationEnum across;
    RotationEnum left;
};

// Across is the right-hand side when facing along, and left is its opposite. For a bridge that
// runs Down, across is therefore Left.
BridgeAxes AxesOf(BridgeRotationEnum direction) {
    using enum RotationEnum;
    switch (direction) {
        case BridgeRotationEnum::Right: return {Right, Down, Up};
        case BridgeRotationEnum::Left: return {Left, Up, Down};
        case BridgeRotationEnum::Down: return {Down, Left, Right};
        default: return {Up, Right, Left};
    }
}

Vec2Int Moved(Vec2Int cell, RotationEnum direction, int count) {
    return count == 0 ? cell : Level::GetNextSlotByDirection(cell, direction, count);
}

}  // namespace

// Lists the cells column by column, starting at the anchor, with the rows rising inside each
// column. BuildModel relies on this order: with 2 columns and 3 rows, index 2 is the last row of
// the first column and index 5 the far corner.
std::vector<Vec2Int> BridgeCells(const BridgeObstacleData& bridge, Vec2Int anchor) {
    const BridgeAxes axes = AxesOf(bridge.Direction);
    std::vector<Vec2Int> cells;
    for (int h = 0; h < bridge.HorizontalLength; ++h) {
        for (int v = 0; v < bridge.VerticalLength; ++v)
            cells.push_back(Moved(Moved(anchor, axes.across, h), axes.along, v));
    }
    return cells;
}

std::vector<Vec2Int> RiverCells(const BridgeObstacleData& bridge, Vec2Int anchor) {
    const BridgeAxes axes = AxesOf(bridge.Direction);
    std::vector<Vec2Int> cells;
    // Starts at 1 because column 0 is the bridge's own. For a bridge 2 wide with 1 river column on
    // each side, the river takes columns -1 and 2.
    for (int s = 1; s <= bridge.RiverLeftLength; ++s) {
        for (int v = 0; v < bridge.VerticalLength; ++v)
            cells.push_back(Moved(Moved(anchor, axes.left, s), axes.along, v));
    }
    for (int i = 0; i < bridge.RiverRightLength; ++i) {
        for (int v = 0; v < bridge.VerticalLength; ++v) {
            cells.push_back(Moved(Moved(anchor, axes.across, bridge.HorizontalLength + i), axes.along, v));
        }
    }
    return cells;
}

void Bridge::InitConfig(Ref<Level> level) {
    level_ = level;
    const BridgeObstacleData& data = Data();
    // Two planks for each row, so a bridge of 3 rows needs 6.
    totalCount_ = 2 * data.VerticalLength;
    count_ = 0;

    const std::vector<Vec2Int> bridgeCells = BridgeCells(data, GridIndex());
    const std::vector<Vec2Int> riverCells = RiverCells(data, GridIndex());

    const auto slotsOf = [&](const std::vector<Vec2Int>& cells) {
        std::vector<Ref<Slot>> slots;
        for (const Vec2Int cell : cells) {
            // Cells without a slot are skipped here, yet the model below is still built over all
            // of them.
            if (const Ref<Slot> slot = level->GetSlotByGridIndex(cell)) slots.push_back(slot);
        }
        return slots;
    };
    blockedSlots_ = slotsOf(bridgeCells);
    riverSlots_ = slotsOf(riverCells);
    for (const auto* slots : {&blockedSlots_, &riverSlots_}) {
        for (const Ref<Slot>& slot : *slots) slot->DisableModel();
    }
    // Creates the plank places and the count label, so it has to run before ShowCount.
    BuildModel(bridgeCells, riverCells);
    ShowCount();
}

void Bridge::RemoveBlockedSlots() {
    for (const auto* slots : {&blockedSlots_, &riverSlots_}) {
        for (const Ref<Slot>& slot : *slots) level_->RemoveSlotInSlotList(slot);
    }
}

// The target is chosen from count_ at launch, but count_ rises on landing. Planks in flight
// together share a target and are still laid in successive places. With 6 places, a count of 6
// gives min(6, 5), the last place.
void Bridge::ReceivePlank(Vec3 from) {
    // A plank beyond the last place lands on that one, where nothing more is shown.
    const int place = std::min(count_, int(woods_.size()) - 1);
    const Ref<Object> plank = Object::Create("FlyingPlank", deck);
    plank->Add<MeshRenderer>(PlankMesh(), Material{.color = WoodColor(Data().Color)});
    plank->SetPosition(from);
    // The flying plank hangs under the deck like the laid ones, so their local scale and rotation
    // fit it unchanged.
    plank->SetLocalScale(woods_.at(size_t(place)).wood->LocalScale());
    plank->SetLocalRotation(woods_.at(size_t(place)).wood->LocalRotation());
    Tween::Move(plank, PlacePosition(place), kPlankFlightSeconds).Ease(Ease::InOutSine);
    // A delay of 0.25 seconds and a shrink of 0.25 end together with the flight of 0.5, when the
    // plank is destroyed.
    Tween::Scale(plank, 0, kPlankShrinkSeconds).Delay(kPlankShrinkDelaySeconds).Ease(Ease::InOutSine);
    Pending(Tween::After(this, kPlankFlightSeconds, [this, plank] {
        plank->Destroy();
        BuildBridge();
    }));
}

void Bridge::BuildBridge() {
    // A plank beyond the last place still raises the count but has nothing to show.
    if (count_ < int(woods_.size())) {
        const WoodItem& item = woods_.at(size_t(count_));
        item.wood->SetActive(true);
        item.outline->SetActive(false);
        Tween::PunchScale(item.wood, Vec3(0.15f), 0.3f);
        waterRipple->SceneObject()->SetPosition(PlacePosition(count_));
        waterRipple->Play();
    }
    ++count_;
    ShowCount();
    if (count_ < totalCount_) return;

    Pending(Tween::After(this, kOpenDelaySeconds, [this] {
        // All slots go back before the pathfinding is set up again, and that comes before the
        // check on who can move, so the check sees the open bridge.
        for (const Ref<Slot>& slot : blockedSlots_) level_->AddSlotInSlotList(slot);
        level_->InitializePathfinding();
        level_->CheckIfCharactersCanMove();
    }));
}

Vec3 Bridge::PlacePosition(int place) const {
    return woods_.at(size_t(place)).wood->Position();
}

void Bridge::ShowCount() {
    const int missing = totalCount_ - count_;
    countLabel->SceneObject()->SetActive(missing > 0);
    countLabel->SetText(std::to_string(missing));
}

}  // namespace game

/*
 * Keeps a cell out of the level's walkable slots until enough different passengers have gone, then
 * puts it back. InitConfig reads the count from the cell's fields and must run before
 * RemoveBlockedSlots, which relies on the level and slot it stores. Walked moves from the hub and
 * picks both end in Count, which opens the gate when nothing remains. GateModule is the one
 * description through which the game recognises, checks, builds and presents the gate.
 */
#include "mechanics/gate/Gate.h"

#include "art/MeshBuilder.h"
#include "art/Models.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/level/CellConfig.h"
#include "board/slots/Slot.h"
#include "core/hub/GamePlayActions.h"

namespace game {
namespace {

constexpr std::string_view kName = "Gate";
constexpr float kOpenSeconds = 0.3f;

// The cell must have the gate's field, as isOn tests; fields that cannot be read throw a
// JsonError, which the fault check turns into a message.
GateData DataOf(const CellConfig& cell) {
    GateData data;
    ReadJson(cell.obstacleFields.at(std::string(kName)), data);
    return data;
}

Ref<Obstacle> BuildGate(const Target& parent) {
    const Ref<Object> root = Object::Create("Gate", parent);
    const Ref<Gate> gate = root->Add<Gate>();
    art::MeshBuilder bars;
    for (const float x : {-0.45f, 0.f, 0.45f}) bars.Paint(Color::Hex(0x3B4A5A)).Box({x, 0.6f, 0}, {0.12f, 1.2f, 0.12f});
    bars.Paint(Color::Hex(0x3B4A5A)).Box({0, 1.15f, 0}, {1.1f, 0.12f, 0.12f});
    art::Piece(root, "Bars", bars.Build());
    return gate;
}

}  // namespace

void Gate::InitConfig(Ref<Level> level) {
    level_ = level;
    data_ = DataOf(*cellConfig);
    // Found now, as the stage's walkable list no longer holds it once it is shut.
    slot_ = level->GetSlotByGridIndex(GridIndex());
    Hub().OnCharacterMoved.Add(this, [this](Ref<Passenger> passenger, Ref<Slot>) { Count(passenger); });
    // Only the flag is set, as the slot has not been taken out yet and there is nothing to put
    // back or animate.
    if (Remaining() <= 0) open_ = true;
}

void Gate::RemoveBlockedSlots() {
    if (open_) return;
    if (slot_) level_->RemoveSlotInSlotList(slot_);
}

void Gate::Count(const Ref<Passenger>& passenger) {
    // A passenger counts once however often it is reported: with a Count of 2, the same one twice
    // still leaves 1.
    if (open_ || !passenger || std::ranges::find(counted_, passenger) != counted_.end()) return;
    counted_.push_back(passenger);
    if (Remaining() <= 0) Open();
}

void Gate::UndoPassenger(Ref<Passenger> passenger, Ref<Slot> /*slot*/) {
    // Forgetting the passenger lets it count again on its next move. Once open, the gate stays
    // open whatever is undone.
    if (!open_) std::erase(counted_, passenger);
}

void Gate::Open() {
    // Set first, so that any Count or RemoveBlockedSlots from here on returns at once. The slot
    // must be back before paths are rebuilt, and the paths before asking who can move.
    open_ = true;
    if (slot_) level_->AddSlotInSlotList(slot_);
    level_->InitializePathfinding();
    level_->CheckIfCharactersCanMove();
    // Only the look is left to animate; the cell is already free. The callback holds the scene
    // object rather than the gate.
    Pending(Tween::Scale(SceneObject(), 0.f, kOpenSeconds)).OnComplete([object = SceneObject()] {
        object->SetActive(false);
    });
}

ObstacleModule GateModule() {
    return {
        .kind = Gate::kKind,
        .name = std::string(kName),
        .build = BuildGate,
        .isOn = [](const CellConfig& cell) { return cell.obstacleFields.contains(std::string(kName)); },
        .blockOrder = 0,
        .pickOrder = 0,
        .undo = ObstacleUndo::AfterReturn,
        .fault = [](const CellConfig& cell, const LevelConfig&) -> std::optional<std::string> {
            try {
                return FaultUnless(DataOf(cell).Count > 0, "a gate that counts no passenger");
            } catch (const JsonError&) {
                return "unreadable gate";
            }
        },
        .tutorial = ObstacleTutorial{std::string(kName), "Gate", "mechanic_locked_area",
                                     "A gate opens once enough passengers have left the board."},
        .unlockPictures = {{std::string(kName), "mechanic_locked_area"}},
        .cheat = ObstacleCheatRow{std::string(kName)},
    };
}

}  // namespace game

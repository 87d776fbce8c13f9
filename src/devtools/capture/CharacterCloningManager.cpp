/*
 * Turns a tap on a passenger into copies of it while the cloning switch is on. Start hooks TakeTap
 * into the input detector if the developer gate is open; TakeTap then either takes the tap and
 * clones, or hands it back for normal play.
 */
#include "devtools/capture/CharacterCloningManager.h"

#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/input/PlayerInputDetector.h"
#include "board/level/CellConfig.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerFactory.h"
#include "board/slots/Slot.h"
#include "core/config/DeveloperGate.h"
#include "core/registry/ServiceLocator.h"
#include "devtools/capture/CustomToggleButton.h"

namespace game {
namespace {

constexpr float kWalkOutSeconds = 0.6f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void CharacterCloningManager::Start() {
    if (!SpecialUtils::IsDevEnabled()) return;
    gameplayManager = Service<GameplayManager>();
    gameplayManager->playerInputDetector->tapTaker = [this](const Ref<Slot>& slot) { return TakeTap(slot); };
}

// The switch is read from storage at each tap, so a flip in the panel works at once. False leaves
// the tap to the game.
bool CharacterCloningManager::TakeTap(const Ref<Slot>& slot) {
    if (!CustomToggleButton::GetToggleState(CustomToggleType::PassengerCloning, false)) return false;
    if (!slot->characterInTop || !slot->CanClick()) return false;
    ClonePassengerToAdjacentSlots(slot->GridIndex(), slot->characterInTop);
    return true;
}

void CharacterCloningManager::ClonePassengerToAdjacentSlots(Vec2Int gridIndex, Ref<Passenger> characterToClone) {
    const Ref<Level> level = gameplayManager->level;
    const Ref<Slot> source = level->GetSlotByGridIndex(gridIndex);
    if (!source || !characterToClone) return;

    for (const Ref<Slot>& neighbour : level->GetAdjacentSlots(gridIndex)) {
        // Skips an empty entry and a cell that is taken, a tunnel or disabled: of four neighbours
        // with one taken and one disabled, two get a copy.
        if (!neighbour || neighbour->characterInTop || neighbour->slotTunnel || neighbour->slotGlassTunnel) continue;
        if (neighbour->cellConfig && (neighbour->cellConfig->IsCellDisabled() || neighbour->cellConfig->IsTunnel())) {
            continue;
        }
        const Ref<Passenger> clone = level->GetServices().passengerFactory->GetPassenger(
            characterToClone->ColorType(), source->StandingPosition(), PassengerType::Normal);
        clone->SceneObject()->SetParent(level->charsParent);
        clone->SetPosition(source->StandingPosition());
        clone->SceneObject()->SetLocalScale(0);
        // A plain passenger of its colour: what else the original carries belongs to the original alone.
        clone->passengerConfig = PassengerConfig{.color = characterToClone->passengerConfig.color};
        clone->SetSlot(neighbour);
        // The cell is claimed before the walk begins, so a second tap during those 0.6 seconds
        // finds it taken and puts no second copy there.
        neighbour->characterInTop = clone;
        clone->InitConfig();

        Pending(Tween::Move(clone, neighbour->StandingPosition(), kWalkOutSeconds).Ease(Ease::OutCubic));
        Pending(Tween::Scale(clone, 1, kGrowSeconds).Ease(Ease::OutBack).OnComplete([clone] {
            if (clone) clone->ResetRotation();
        }));
        neighbour->DisableEnableCanClick();
        level->AddCharacter(clone);
    }
    // Runs once, with the copies already in their cells, so the check sees the final board.
    level->CheckIfCharactersCanMove();
}

}  // namespace game

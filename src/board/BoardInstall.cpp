/*
 * Assembles the board's object tree and gives the gameplay component the references it works with.
 * `InstallBoard` sets up the world first, because the ground and the camera come from it, then
 * puts the managers on one "Board" object and the level manager on a child of its own.
 */
#include "board/BoardInstall.h"

#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/LevelManager.h"
#include "board/input/PlayerInputDetector.h"
#include "board/slots/PowerUpAddTileView.h"
#include "board/slots/SlotWaiting.h"
#include "board/slots/SlotsManager.h"
#include "board/stage/StageLayout.h"

namespace game {
namespace {

constexpr int kPowerUpPlaceID = -1;

Ref<SlotsManager> BuildSlotsManager(const Ref<Object>& board) {
    const auto bench = board->Add<SlotsManager>();
    // The power-up place must exist before the tile view and the effect, which are built from it.
    // It stays hidden at the start.
    bench->slotPowerUp = BuildWaitingPlace(board, kPowerUpPlaceID);
    bench->slotPowerUp->SetActive(false);
    bench->powerUpAddTileView = BuildPowerUpAddTileView(bench->slotPowerUp);
    bench->fxSlotPowerUpParent = BuildPowerUpSlotEffect(bench->slotPowerUp);
    return bench;
}

}  // namespace

void InstallBoard() {
    const BoardWorld world = InstallBoardWorld();
    const Ref<Object> board = Object::Create("Board");

    const auto gameplay = board->Add<GameplayManager>();
    gameplay->ground = world.ground;
    gameplay->slotsManager = BuildSlotsManager(board);
    gameplay->charactersManager = board->Add<CharactersManager>();
    gameplay->levelManager = Object::Create("Stages", board)->Add<LevelManager>();
    gameplay->playerInputDetector = board->Add<PlayerInputDetector>();
    gameplay->playerInputDetector->gameplayCamera = world.camera;
}

}  // namespace game

#pragma once
// The templates of everything that a stage is built from, and the world that the stages stand in.

#include "Prelude.h"

namespace game {

class Level;
class Slot;
class SlotWaiting;

/// What all stages share.
struct BoardWorld {
    Ref<Camera> camera;
    Ref<Object> ground;
};

/// Builds the camera, the ground and both environments, and the services that make passengers, buses and walls:
/// `PassengerFactory`, `BusesManager`, `WallRenderer` and `NewEnvironmentController`.
BoardWorld InstallBoardWorld();

Ref<Level> BuildStage(Ref<Object> parent);
/// A cell of the grid.
Ref<Slot> BuildSlot(Ref<Object> parent);
/// A place of the bench. A stage has its own sixteen; the extra-tile power-up brings one more.
Ref<SlotWaiting> BuildWaitingPlace(Ref<Object> parent, int id);

}  // namespace game

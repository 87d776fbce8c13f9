// The power-ups that the player chose, applied to the first stage before the first tap.

#include "board/gameplay/IPowerUpMediator.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/level/LevelConfig.h"
#include "board/slots/SlotsManager.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "mechanics/tunnel/Tunnel.h"

namespace game {
namespace {

// Power-ups are applied in this order, whatever the order in which they were chosen.
constexpr std::array kOrder{powerups::kExtraSlot, powerups::kRemoveMechanic, powerups::kRemoveColor,
                            powerups::kExtraTime};

// Each case hands on the callback, which must be called in the end, as ApplyPowerUps waits for it.
// An id without a case would never call it, so anything added to the order above needs a case here
// too.
void Apply(Level& level, int id, Action onFinish) {
    const Ref<IPowerUpMediator> powerUps = Service<IPowerUpMediator>();
    switch (id) {
        case powerups::kExtraSlot: return level.GetServices().slotsManager->EnableSlotPowerUp(onFinish);
        case powerups::kRemoveMechanic:
            return powerUps->ApplyPowerUpRemoveMechanic(level.CharactersInLevel(), onFinish);
        case powerups::kRemoveColor:
            return powerUps->ApplyPowerUpRemoveColor(level.GetServices().busesManager,
                                                     level.GetSlotsWithCharacterInTop(), level.Obstacles<Tunnel>(),
                                                     level.Obstacles<GlassTunnel>(), onFinish);
        case powerups::kExtraTime: return powerUps->ApplyExtraTimeCarrier(level.Characters(), onFinish);
    }
}

}  // namespace

void Level::SetPowerUps(Action onFinish) {
    Pending(StartRoutine(ApplyPowerUps(std::move(onFinish))));
}

// Runs the power-ups one after another, so each sees the board as the one before left it. The
// callback is held by value because the routine outlives the call that started it.
Routine Level::ApplyPowerUps(Action onFinish) {
    for (const int id : kOrder) {
        if (std::ranges::count(Service<IPowerUpMediator>()->AppliedPowerUpIds(), id) == 0) continue;
        // Given for a run of wins, it still passes over a level that does not take it.
        if (CurrentLevelConfig().IsWithheld(id)) continue;

        // Shared by the callback and the wait, so it stays valid whichever is dropped first, and a
        // callback that comes at once is not missed.
        const auto isDone = std::make_shared<bool>(false);
        Apply(*this, id, [isDone] { *isDone = true; });
        co_await Until([isDone] { return *isDone; });
    }
    // Reached even when no power-up applied, so the caller can count on it to go on.
    Call(onFinish);
}

}  // namespace game

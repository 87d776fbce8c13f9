#include "aids/lives/EarlyExitHandler.h"

#include "aids/lives/LifeController.h"
#include "board/progression/PendingWin.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"

namespace game {

void EarlyExitHandler::Start() {
    const Ref<LifeController> lives = Service<LifeController>();
    if (!lives->IsEnabled()) return;
    if (ReadStored(kWasLevelOngoingKey, 0) == 1) {
        // A level whose win was still to be handed over is won at this start, and costs nothing.
        if (!PendingWin::IsStored()) lives->DecreaseHealth(false);
        SetOngoing(false);
    }
    GamePlayActions& hub = Hub();
    hub.OnLevelLoaded.Add(this, [this](auto...) { SetOngoing(false); });
    hub.OnTickMovePassenger.Add(this, [this](auto...) { SetOngoing(true); });
    hub.OnRevive.Add(this, [this](auto...) { SetOngoing(true); });
    hub.OnReviveWithSlots.Add(this, [this](auto...) { SetOngoing(true); });
    hub.OnLevelFinished.Add(this, [this](auto...) { SetOngoing(false); });
    // A give-up has paid its life before the player chooses between a retry and home; closing the game there must
    // not charge another.
    hub.OnLevelFailedGiveUp.Add(this, [this](auto...) { SetOngoing(false); });
}

void EarlyExitHandler::SetOngoing(bool ongoing) {
    isMoveMade_ = ongoing;
    WriteStored(kWasLevelOngoingKey, ongoing ? 1 : 0);
}

}  // namespace game

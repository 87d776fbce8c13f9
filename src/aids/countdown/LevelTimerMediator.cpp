#include "aids/countdown/LevelTimerMediator.h"

#include "board/input/PlayerInputDetector.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {

void LevelTimerMediator::OnCreate() {
    ServiceLocator::Add<LevelTimerMediator>(this);
    Hub().OnUpdatePlayerInput.Add(this, [](bool value) { Service<PlayerInputDetector>()->SetIsInteractable(value); });
}

}  // namespace game

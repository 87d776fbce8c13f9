#include "aids/powerups/PowerUpsLayout.h"

#include "aids/powerups/PowerUpMediator.h"

namespace game {

void InstallPowerUps() {
    Object::Create("PowerUps")->Add<PowerUpMediator>();
}

}  // namespace game

#pragma once

#include "Prelude.h"

namespace game {

class PowerUpFailPopup;

void InstallPowerUps();
/// The power-up choice that the retry popup offers in place of its own button: built into `parent`, hidden until
/// it is offered.
Ref<PowerUpFailPopup> BuildPowerUpRetryForm(ui::Node parent, float width);

}  // namespace game

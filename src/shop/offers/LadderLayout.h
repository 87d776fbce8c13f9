#pragma once

#include "Prelude.h"

namespace game {

/// The ladder offers: their manager, the three screens and the home screen's button.
void InstallLadderOffers();

}  // namespace game

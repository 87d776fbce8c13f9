#pragma once

#include "Prelude.h"

namespace game {

void InstallOffers();

}  // namespace game

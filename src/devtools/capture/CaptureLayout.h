#pragma once

#include "Prelude.h"

namespace game {

/// The customization panel and its open button, the hand cursor, the queue march and the cloning.
void InstallCapture();

}  // namespace game

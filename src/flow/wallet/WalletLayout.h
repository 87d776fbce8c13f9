#pragma once

#include "Prelude.h"

namespace game {

/// The wallet, the coin counter, the flying coins and the notice of a spent ticket.
void InstallWallet();

}  // namespace game

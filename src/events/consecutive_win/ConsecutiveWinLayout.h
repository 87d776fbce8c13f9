#pragma once

#include "Prelude.h"

namespace game {

class ConsecutiveWinLostPopup;

/// The popups before a level, and the case that opens as it starts.
void InstallConsecutiveWin();
/// The case at stake, inside a loss popup's warning block.
Ref<ConsecutiveWinLostPopup> BuildConsecutiveWinLostBlock(ui::Node block);

}  // namespace game

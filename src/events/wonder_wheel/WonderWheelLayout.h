#pragma once

#include "Prelude.h"

namespace game {

class WonderWheelFailPopupView;
class WonderWheelManager;

/// The wheel's screen, its popups and its home button.
void InstallWonderWheel(Ref<WonderWheelManager> manager);
/// Dresses the wheel's block of the fail and quit popups in the look of the season.
Ref<WonderWheelFailPopupView> DressWonderWheelWarning(ui::Node block);

}  // namespace game

#pragma once

#include "Prelude.h"

namespace game {

class LevelCompletedPopupView;

void InstallCompletion();
/// The older popup of a win, for features that borrow it; `isVipOffer` marks the VIP offer's own.
Ref<LevelCompletedPopupView> BuildLevelCompletedPopup(ui::Node canvas, bool isVipOffer);

}  // namespace game

#pragma once

#include "Prelude.h"

namespace game {

class ShopCompactPopupMediator;

/// The booster, power-up and coin popups of the compact shop.
Ref<ShopCompactPopupMediator> BuildCompactShop();

}  // namespace game

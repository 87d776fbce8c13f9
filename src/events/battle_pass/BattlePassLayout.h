#pragma once

#include "Prelude.h"

namespace game {

class BattlePassWrapper;
class BattlePassShopItem;

/// The pass's home button, its screen and its popups, wired to the service.
void InstallBattlePass(Ref<BattlePassWrapper> wrapper);
/// The premium pass's card, for the shop.
Ref<BattlePassShopItem> BuildBattlePassShopCard(ui::Node parent);

}  // namespace game

#pragma once

#include "Prelude.h"

namespace game {

class BattlePass;
class BattlePassShopItem;

/// The pass's home button, its screen and its popups, wired to the service.
void InstallBattlePass(Ref<BattlePass> wrapper);
/// The premium pass's card, for the shop.
Ref<BattlePassShopItem> BuildBattlePassShopCard(ui::Node parent);
/// The premium pass's page of the loss popups' carousel, of the carousel's page size.
Ref<Component> BuildPassOfferPage(Ref<Object> parent, Vec2 size);

}  // namespace game

#pragma once

#include "Prelude.h"

namespace game {

class IAPShopMediator;
class IAPShopView;
class LocalStore;

/// The stand-in store and its sheet, over everything.
Ref<LocalStore> BuildLocalStore();
/// The shop's page with both tabs; the skins tab is filled by `BuildSkinsPage`.
Ref<IAPShopMediator> BuildShopPage();
/// A popup of coin packs, for the compact shop.
Ref<IAPShopView> BuildCompactCoinsPopup(ui::Node canvas);

}  // namespace game

#include "app/GameScene.h"

#include "devtools/DevToolsInstall.h"
#include "events/LiveEventsInstall.h"
#include "services/sdk/SdkLayout.h"
#include "shop/ShopInstall.h"
#include "shop/offers/OffersInstall.h"
#include "social/SocialInstall.h"

namespace game {

// Components are created in the order of these calls, so a feature comes after those it needs at its creation.
void ComposeGameScene() {
    // The publisher's SDK, which everything else reads its configuration from and reports to
    InstallPublisherSdk();

    // Foundation

    // Outside services

    // Board

    // Aids

    // Screens

    // Shop, events and the rest
    InstallShop();
    InstallOffers();
    InstallLiveEvents();
    InstallSocial();
    InstallDevTools();

    // Start-up
}

}  // namespace game

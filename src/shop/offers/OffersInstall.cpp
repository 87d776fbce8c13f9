#include "shop/offers/OffersInstall.h"

#include "core/registry/AddService.h"
#include "shop/offers/EndGameOfferManager.h"
#include "shop/offers/IAPOfferManager.h"
#include "shop/offers/LadderOfferManager.h"

namespace game {

void InstallOffers() {
    AddService<IAPOfferManager>("IAPOfferManager");
    AddService<LadderOfferManager>("LadderOfferManager");
    AddService<EndGameOfferManager>("EndGameOfferManager");
}

}  // namespace game

#include "shop/offers/LadderLayout.h"

#include "core/registry/AddService.h"
#include "shop/offers/LadderOfferManager.h"

namespace game {

void InstallLadderOffers() {
    AddService<LadderOfferManager>("LadderOfferManager");
}

}  // namespace game

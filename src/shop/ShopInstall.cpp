#include "shop/ShopInstall.h"

#include "art/Kit.h"
#include "core/registry/AddService.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/compact/CompactLayout.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/screen/ShopLayout.h"
#include "shop/skins/SkinsLayout.h"
#include "shop/vip/VIPLayout.h"

namespace game {

void InstallShop() {
    BuildLocalStore();
    Object::Create("IAPManager")->Add<IAPManager>();
    AddService<IAPSegmentManager>("IAPSegmentManager");
    const auto shop = BuildShopPage();
    shop->skinOfferMediator = BuildSkinOffer(kit::Canvas("SkinOffer", kit::kPopupLayer));
    BuildCompactShop();
    BuildRoadDecorations();
    BuildVIPOffer();
}

}  // namespace game

#include "shop/ShopInstall.h"

#include "core/registry/AddService.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/vip/VIPMediator.h"

namespace game {

void InstallShop() {
    AddService<IAPManager>("IAPManager");
    AddService<IAPShopMediator>("IAPShopMediator");
    AddService<VIPMediator>("VIPMediator");
}

}  // namespace game

#include "shop/ShopInstall.h"

#include "aids/countdown/LevelTimerMediator.h"
#include "aids/lives/EndGameOffers.h"
#include "art/Kit.h"
#include "core/registry/AddService.h"
#include "flow/navbar/NavbarSection.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/compact/CompactLayout.h"
#include "shop/compact/ShopCompactPopupMediator.h"
#include "shop/offers/CarouselLayout.h"
#include "shop/offers/EndGameOfferManager.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/screen/ShopLayout.h"
#include "shop/skins/SkinsLayout.h"
#include "shop/vip/VIPLayout.h"
#include "shop/vip/VIPMediator.h"

namespace game {
namespace {

void CoverCountdown(LevelTimerMediator::Cover cover, bool covers) {
    Service<LevelTimerMediator>()->SetCovered(cover, covers);
}

/// The shop's two tabs of the navigation bar: one page, opened on the packs or on the bus skins.
void RegisterShopSections() {
    using enum NavbarButtonType;
    RegisterNavbarSection({.type = Shop,
                           .show = [] { Service<IAPShopMediator>()->ShowPopup(); },
                           .close = [](bool) { Service<IAPShopMediator>()->HidePopupFromLaunchpad(); }});
    RegisterNavbarSection({.type = Skins, .show = [] { Service<IAPShopMediator>()->ShowPopupInBusSkins(); }});
}

}  // namespace

void InstallShop() {
    BuildLocalStore();
    Object::Create("IAPManager")->Add<IAPManager>();
    AddService<IAPSegmentManager>("IAPSegmentManager");
    const auto shop = BuildShopPage();
    shop->skinOfferMediator = BuildSkinOffer(kit::Canvas("SkinOffer", kit::kPopupLayer));
    const auto compact = BuildCompactShop();
    ServiceLocator::Add<ICompactShop>(compact);
    BuildRoadDecorations();
    const auto vip = BuildVIPOffer();

    // A shop or an offer over a level holds its countdown.
    using Cover = LevelTimerMediator::Cover;
    compact->OnCompactShopVisibilityChanged.Add(compact, [](bool shown) { CoverCountdown(Cover::CompactShop, shown); });
    shop->OnCoversLevel.Add(shop, [](bool covers) { CoverCountdown(Cover::FullShop, covers); });
    vip->OnVIPOfferStarted.Add(vip, [] { CoverCountdown(Cover::VIPOffer, true); });
    vip->OnVIPOfferCompleted.Add(vip, [](bool) { CoverCountdown(Cover::VIPOffer, false); });

    // The carousels of the loss and out-of-lives popups composed before the shop.
    FillOfferPlaces([](ui::Node parent) -> Ref<EndGameOffers> { return BuildOfferCarousel(parent); });
    RegisterShopSections();
}

}  // namespace game

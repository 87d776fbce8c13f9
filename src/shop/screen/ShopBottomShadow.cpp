/*
 * Lifts the shadow by the banner's height and sizes the foot to fill the space below, both from
 * one routine that runs at the start and again after every successful purchase.
 */
#include "shop/screen/ShopBottomShadow.h"

#include "core/registry/ServiceLocator.h"
#include "services/ads/banner/BannerHeightCalculator.h"
#include "services/ads/no_ads/NoAdsState.h"
#include "shop/catalogue/IAPManager.h"

namespace game {

void ShopBottomShadow::Start() {
    StartRoutine(Lift());
    Service<IAPManager>()->OnPurchaseProductSuccess.Add(this, [this](std::string, bool) { StartRoutine(Lift()); });
}

Routine ShopBottomShadow::Lift() {
    // A time-limited no-ads is known only once the server time is.
    co_await Until(IsNoAdsStateKnown);
    const bool noAds = Service<IAPManager>()->IsNoAdsPurchased();
    // Pixels become canvas units: 150 pixels at 3 per unit give 50. Zero also hides the foot.
    const float height = noAds ? 0 : float(BannerHeightCalculator::BannerHeight()) / ui::Canvas::PixelsPerUnit();
    const Ref<Object> shadow = SceneObject();
    shadow->SetAnchoredPosition({shadow->AnchoredPosition().x, height});
    if (foot) {
        foot->SetActive(height > 0);
        ui::Node(foot).Size(0, height);
    }
}

}  // namespace game

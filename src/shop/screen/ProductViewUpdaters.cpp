/*
 * Reacts to successful purchases by hiding cards that have nothing left to sell. The no-ads part
 * waits for a known state and then hides a fixed list, while the limited part asks each card's
 * content whether it can still be bought.
 */
#include "shop/screen/ProductViewUpdaters.h"

#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "services/ads/no_ads/NoAdsState.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/offers/OfferPrefs.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/screen/ProductView.h"

namespace game {
namespace {

constexpr int kRefreshFrames = 2;

}  // namespace

void IAPProductViewUpdaterForNoAds::Start() {
    StartRoutine(Apply());
}

Routine IAPProductViewUpdaterForNoAds::Apply() {
    co_await Until(IsNoAdsStateKnown);
    co_await EndOfFrame();
    // Subscribed before the check below with no wait between them, so no purchase can slip through
    // unseen.
    Service<IAPManager>()->OnPurchaseProductSuccess.Add(this, [this](std::string productId, bool) {
        const ProductConfig* product = Service<IAPManager>()->GetProductConfig(productId);
        if (product && product->NoAds) Hide();
    });
    if (Service<IAPManager>()->IsNoAdsPurchased()) Hide();
}

void IAPProductViewUpdaterForNoAds::Hide() {
    for (const Ref<Object>& card : hideWhenNoAdsPurchased) card->SetActive(false);
}

void IAPProductViewUpdaterForSpecialBundle::OnCreate() {
    Service<IAPManager>()->OnPurchaseProductSuccess.Add(
        this, [this](std::string productId, bool) { HandlePurchase(productId); });
}

void IAPProductViewUpdaterForSpecialBundle::HandlePurchase(const std::string& productId) {
    // An id that the catalogue does not know is neither counted nor followed by a refresh.
    if (!Service<IAPManager>()->GetProductConfig(productId)) return;
    if (productId == IAPShopMediator::STARTER_BUNDLE_PRODUCT_ID) {
        OfferPrefs::SetStarterBundleBuyCount(OfferPrefs::GetStarterBundleBuyCount() + 1);
    }
    // The count above is already raised when the cards are asked, and the component may be gone by
    // then, hence the tested reference.
    Run::AfterFrame(
        [self = Ref<IAPProductViewUpdaterForSpecialBundle>(this)] {
            if (self) self->UpdateLimitedBundles();
        },
        kRefreshFrames);
}

void IAPProductViewUpdaterForSpecialBundle::UpdateLimitedBundles() {
    // Only hides: whether the catalogue offers the card at all is the shop's to say when it draws the cards.
    for (const Ref<ProductView>& card : limitedBundles) {
        const IShopItem* item = card->GetShopItem();
        if (!item || !item->CanBuyItem()) card->SetActive(false);
    }
}

}  // namespace game

/*
 * Resizes layout targets when a banner loads or a purchase succeeds, and once at the start. Each
 * refresh waits until ownership is known and the frame has ended, then applies the state of that
 * moment.
 */
#include "services/ads/banner/BannerAreaUpdater.h"

#include "core/ads/IAdsAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/TamsikAdUnitIds.h"
#include "services/ads/no_ads/NoAdsState.h"
#include "shop/catalogue/IAPManager.h"

namespace game {
namespace {

constexpr float kBottomOffsetWithoutAds = -85;

void SetBottomOffset(Object& target, float offset) {
    RectTransform& rect = target.rect.value();
    // Growth is the distance from the present bottom edge down to the wanted one, and the shift
    // below keeps the top edge still. With y 100, height 200, pivot 0.5 and offset -85, growth is
    // 85, height 285 and y 57.5: the bottom lands on -85 and the top stays at 200.
    const float growth = target.AnchoredPosition().y - rect.sizeDelta.y * rect.pivot.y - offset;
    rect.sizeDelta.y += growth;
    target.SetAnchoredPosition(target.AnchoredPosition() - Vec2(0, growth * (1 - rect.pivot.y)));
}

Routine ApplyWhenKnown(Action apply) {
    co_await Until(IsNoAdsStateKnown);
    co_await EndOfFrame();
    apply();
}

}  // namespace

void BannerAreaUpdater::Start() {
    Service<IAdsAPI>()->OnBannerLoaded.Add(this, &BannerAreaUpdater::Refresh);
    Service<IAPManager>()->OnPurchaseProductSuccess.Add(this, &BannerAreaUpdater::Refresh);
    Refresh();
}

void BannerAreaUpdater::Refresh() {
    // On the host, as the area may be hidden when the purchase is made.
    Host()->StartRoutine(ApplyWhenKnown([self = Ref<BannerAreaUpdater>(this)] {
        if (self) self->Apply();
    }));
}

void BannerAreaUpdater::Apply() {
    const bool noAds = Service<IAPManager>()->IsNoAdsPurchased();
    for (const auto& decoration : deactivate) decoration->SetActive(!noAds);

    const std::optional<Vec2> banner =
        noAds ? Vec2(0) : Service<IAdMediation>()->BannerLayout(TamsikAdUnitIds::BannerAdUnitAndroid());
    // Without a layout from the mediation the targets keep their size, though the decorations are
    // already switched.
    if (!banner) return;
    for (const auto& target : targets) {
        if (useNewLogic) {
            SetBottomOffset(*target, noAds ? kBottomOffsetWithoutAds : 0);
        } else {
            target->rect.value().sizeDelta = {0, banner->y};
        }
    }
}

}  // namespace game

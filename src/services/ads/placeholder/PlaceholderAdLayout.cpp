/*
 * Builds the placeholder ads' node trees in code, without starting them. The full-screen ad comes
 * back as a view with its group, close button and progress bar assigned, ready for
 * `PlaceholderAdView::Play`. The banner comes back as a plain object, which PlaceholderAds
 * switches on and off. Both carry the same "AD" tag.
 */
#include "services/ads/placeholder/PlaceholderAdLayout.h"

#include "art/Kit.h"
#include "services/ads/placeholder/PlaceholderAdView.h"

namespace game {
namespace {

ui::Node BuildAdTag(ui::Node parent) {
    const ui::Node tag = kit::Box(parent, "AdTag", kit::Chunky(kit::Orange, 24, 8)).Size(130, 84);
    kit::Label(tag, "AD", 50, 0, kit::Orange.edge).At(0, 4);
    return tag;
}

}  // namespace

Ref<PlaceholderAdView> BuildPlaceholderAd(AdFormat format) {
    const bool isRewarded = format == AdFormat::Rewarded;
    const kit::Swatch& swatch = isRewarded ? kit::Purple : kit::Indigo;
    // Ten above the system layer, while the banner's canvas sits ten below it, so a full-screen ad
    // covers a banner that is still showing.
    const ui::Node canvas = kit::Canvas(isRewarded ? "RewardedAd" : "InterstitialAd", kit::kSystemLayer + 10);
    kit::Scrim(canvas)->style = {.top = swatch.bottom, .bottom = kit::kNavy.Darker(0.3f)};

    const ui::Node safe = kit::SafeArea(canvas);
    const ui::Node picture = safe.Child("Picture").At(0, 230);
    kit::Sunburst(picture, 1000, kWhite.WithAlpha(0.22f));
    kit::Breathe(kit::Icon(picture, isRewarded ? "gift" : "video", 420));
    kit::Label(safe, isRewarded ? "Rewarded video" : "Interstitial ad", 96, 940).At(0, -170);
    kit::Label(safe, "Placeholder: nothing is advertised", 50, 940).At(0, -290);
    kit::Label(safe, isRewarded ? "Watch to the end for your reward" : "Close it whenever you like", 46, 940)
        .Anchor(ui::kBottom)
        .At(0, 330);
    BuildAdTag(safe).Anchor(ui::kTopLeft).At(115, -100);

    const auto view = canvas.Add<PlaceholderAdView>();
    view->group = canvas.Add<ui::Group>();
    // The ad starts transparent and Play fades it in. Without a call to Play it would stay up
    // unseen.
    view->group->SetAlpha(0);
    view->closeButton = kit::CloseButton(safe).Anchor(ui::kTopRight).At(-100, -100);
    view->progress = kit::ProgressBar(safe, {800, 76}).Anchor(ui::kBottom).At(0, 220);
    return view;
}

Ref<Object> BuildPlaceholderBanner(Color background) {
    const ui::Node canvas = kit::Canvas("BannerAd", kit::kSystemLayer - 10).Hidden();
    const ui::Node banner = kit::Box(kit::SafeArea(canvas), "Banner", kit::Flat(background))
                                .Dock(ui::kBottom)
                                .Size(0, kPlaceholderBannerHeight)
                                .StretchX();
    banner.Add<ui::HitArea>();
    const ui::Node row = banner.Child("Content").Row(28);
    BuildAdTag(row);
    kit::Caption(row, "Placeholder banner", 52);
    return canvas;
}

}  // namespace game

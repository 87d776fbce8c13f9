/*
 * Creates the object that governs banner visibility, and builds spacers whose updater, with
 * useNewLogic left false, sets their height to the banner's.
 */
#include "services/ads/banner/BannerLayout.h"

#include "services/ads/banner/BannerAreaUpdater.h"
#include "services/ads/banner/BannerVisibilityUpdater.h"

namespace game {

void InstallBanner() {
    Object::Create("Banner")->Add<BannerVisibilityUpdater>();
}

ui::Node BuildBannerSpacer(ui::Node parent) {
    const ui::Node spacer = parent.Child("BannerSpacer").Dock(ui::kBottom).StretchX();
    spacer.Add<BannerAreaUpdater>()->targets = {spacer};
    return spacer;
}

}  // namespace game

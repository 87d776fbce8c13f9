#pragma once

namespace game {

/// The no-ads popups, and their button on the home screen, which must have been installed before.
void InstallNoAds();

}  // namespace game

#pragma once

namespace game {

/// The ads service over the placeholder ads, and the reports on what they earn.
void InstallAds();

}  // namespace game

#pragma once

#include "Prelude.h"

namespace game {

void InstallBanner();

/// An invisible strip along the foot of `parent`, as high as the banner and without height while there is none.
/// What must stay clear of the banner is anchored to its top.
ui::Node BuildBannerSpacer(ui::Node parent);

}  // namespace game

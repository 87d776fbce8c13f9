#pragma once

#include "Prelude.h"

namespace game {

/// Shows the banner everywhere but on the home screen. It is first loaded when the player first leaves that.
class BannerVisibilityUpdater : public Component {
private:
    void Start() override;
    void HandleLaunchpadVisible(bool visible);
    void HandleBannerLoaded();
};

}  // namespace game

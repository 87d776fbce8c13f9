#pragma once
// The sections of the navigation bar that the features above it draw, registered from their install.

#include "Prelude.h"
#include "flow/navbar/NavbarButton.h"

namespace game {

/// How the bar opens and closes a feature's section; each part is found when it is called, so that a missing service
/// fails that call only. What a section leaves empty it takes no part in.
struct NavbarSection {
    NavbarButtonType type = NavbarButtonType::None;
    Action show;
    /// Hides the section when the bar leaves it for home.
    Action hide;
    /// Every switch that closes what stands open calls this, in the order of registration; `init` at the bar's first.
    std::function<void(bool init)> close;
    /// The home screen went away under the open section, which goes with it before it hides.
    Action closeWithHome;
    /// Its tab was tapped, before the bar switches to it.
    Action onTabTapped;
};

/// Adds a section to the bar of the game being composed.
void RegisterNavbarSection(NavbarSection section);
/// The sections of the running game, in the order in which they were registered.
const std::vector<NavbarSection>& NavbarSections();

}  // namespace game

/*
 * Passes a tap to every registered section of the tab's type, then raises the home event if it
 * applies.
 */
#include "flow/navbar/NavbarButton.h"

#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/navbar/NavbarSection.h"

namespace game {

void NavbarButton::OnClicked() {
    for (const NavbarSection& section : NavbarSections()) {
        if (section.type == navbarButtonType) Call(section.onTabTapped);
    }
    // None, a button's default type, counts as Home.
    if (navbarButtonType == NavbarButtonType::Home || navbarButtonType == NavbarButtonType::None) {
        Hub().OnNavBarHomeButtonClicked.Raise();
    }
}

}  // namespace game

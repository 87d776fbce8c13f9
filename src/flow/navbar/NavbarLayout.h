#pragma once

#include "Prelude.h"
#include "art/Theme.h"

namespace game {

class NavbarMediator;

/// Builds the three-button bar, or the fuller one. The caller supplies its Play button and camera.
Ref<NavbarMediator> BuildNavbar(ui::Node canvas, bool threeButtons);

struct NavbarPage {
    /// A canvas between the home screen and the bar, hidden at first. Show it to open the page.
    ui::Node root;
    Ref<ui::Text> title;
    /// The room between the title and the bar.
    ui::Node content;
};

/// The frame of a full-screen section that a tab opens.
NavbarPage BuildNavbarPage(std::string name, std::string title, const kit::Swatch& swatch);

}  // namespace game

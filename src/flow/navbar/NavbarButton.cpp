#include "flow/navbar/NavbarButton.h"

#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "services/analytics/ITrackAPI.h"

namespace game {

void NavbarButton::OnClicked() {
    if (navbarButtonType == NavbarButtonType::WinStreak) {
        Service<ITrackAPI>()->TrackWinStreakNewOpened("navigation_bar");
    } else if (navbarButtonType == NavbarButtonType::Home || navbarButtonType == NavbarButtonType::None) {
        Hub().OnNavBarHomeButtonClicked.Raise();
    }
}

}  // namespace game

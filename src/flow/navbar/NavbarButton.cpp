#include "flow/navbar/NavbarButton.h"

#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "events/win_streak/WinStreakAnalytics.h"

namespace game {

void NavbarButton::OnClicked() {
    if (navbarButtonType == NavbarButtonType::WinStreak) {
        TrackWinStreakNewOpened("navigation_bar");
    } else if (navbarButtonType == NavbarButtonType::Home || navbarButtonType == NavbarButtonType::None) {
        Hub().OnNavBarHomeButtonClicked.Raise();
    }
}

}  // namespace game

#pragma once

#include "Prelude.h"
#include "flow/navbar/NavbarButton.h"

namespace game {

class NavbarAnimationMediator;
class PlayButton;

/// The bar at the foot of the home screen, which switches between the road and the full-screen sections.
/// A section draws its own page (see `BuildNavbarPage`); the bar only asks it to open and close.
class NavbarMediator : public Component {
public:
    struct Look {
        ui::BoxStyle bar;
        ui::BoxStyle selection;
        Color underBar;
        /// In the order of the buttons.
        std::vector<std::string> icons;
    };

    /// The one way to switch sections.
    void OnNavbarButtonClicked(NavbarButtonType type, bool closeWindows, bool init);
    void ShowHome() { OnNavbarButtonClicked(NavbarButtonType::Home, true, false); }
    void ShowLeaderBoard() { OnNavbarButtonClicked(NavbarButtonType::LeaderBoard, true, false); }
    void HandleWinStreakMainButton() { OnNavbarButtonClicked(NavbarButtonType::WinStreak, true, false); }

    NavbarButtonType CurrentScreen() const { return currentScreen_; }
    bool OnMainScreen() const;
    /// Waits until the bar is on its main screen.
    Routine WaitForMainScreen();

    // These answer empty, or do nothing, for a tab that this bar does not carry.
    Ref<NavbarButton> GetCurrentNavbarButton(NavbarButtonType type) const;
    Ref<Object> GetIconRectTransform(NavbarButtonType type) const;
    void SetIndicatorLeaderBoardButton(NavbarButtonType type, bool active);

    void ShowNavbar();
    void HideNavbar();
    /// Shown and taking taps: the way back from a page of the home screen.
    bool IsShown() const;
    /// Leaves it in sight, but lets taps pass through.
    void DisableNavbar();
    /// Switches between the usual look and that of the end-game tournament.
    void ChangeSection(bool value, bool isFinishedCheck);

    Event<NavbarButtonType> OnNavbarButtonTapped;

    std::vector<Ref<NavbarButton>> navbarButtons;
    Ref<NavbarAnimationMediator> navbarAnimationMediator;
    Ref<PlayButton> playButton;
    Ref<Object> camera;
    Ref<ui::Group> group;
    bool navBarThreeButton = true;
    Ref<ui::Box> barImage;
    Ref<ui::Box> underBarImage;
    std::vector<Ref<ui::Box>> selectionImages;
    Look defaultLook;
    Look endGameLook;

private:
    void OnCreate() override;
    void Start() override;
    void Subscribe();
    void HandleClick(NavbarButton& button);
    void CloseAllWindows(bool init);
    void RenderRequestedScreen(NavbarButtonType type);
    void RenderHome();
    void RenderWinStreak();
    void ReturnHomeFrom(NavbarButtonType screen, bool closeWindows);
    void HandleWinStreakClosed();
    void HandleWinStreakShowProgress();
    void SetTakesTaps(bool takesTaps);

    NavbarButtonType currentScreen_ = NavbarButtonType::None;
    bool onLaunchpad_ = true;
    bool canClickNavbarButtons_ = true;
    bool allLaunchpadStepsCompleted_ = true;
};

}  // namespace game

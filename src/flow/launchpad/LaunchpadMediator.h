#pragma once

#include "Prelude.h"
#include "core/run/Run.h"

namespace game {

class CheckInternetWarningItem;
class LaunchpadScrollController;
class LaunchpadWorldBuilder;
class PlayButton;

/// The home screen between levels: it shows the road, gives each feature its turn, and decides what Play leads to.
/// Hiding its object hides the whole screen.
class LaunchpadMediator : public Component {
public:
    /// `isFirstView` is for the player who has just won level 1 and has never been here.
    void RenderLaunchpad(int level, bool isFirstView, bool isLevelWin);
    /// Drives the bus on to the current level.
    void DoNextLevelTransition(Action onComplete);
    bool IsLaunchpadOpen() const { return isLaunchpadOpen_; }
    /// Nothing stands over the home screen: a tap on Play would reach it.
    bool IsUncovered() const;
    /// While held, the chain of turns waits before its first: start-up holds it while the events settle a level that
    /// the last session left unfinished. The hold ends with the object that `Hold` returns.
    std::shared_ptr<void> HoldSteps();
    /// The bus is yet to drive on to the level that the player has just reached.
    bool IsShownAfterWin() const { return isShownAfterWin_; }

    /// Runs the checks and popups that come before a level.
    void HandlePlayTapped();
    /// Fades out and hands over to the level.
    void HandlePlayConfirmed();

    // The chain of steps, during which Play is refused (LaunchpadSteps.cpp).
    /// Reports the first time that the home screen comes to rest.
    void RegisterOnLaunchpadCompleted();
    void EnablePlayButton();
    /// Refuses Play, but only for a while: a step that never ends must not lock the player out.
    void SetPlayButtonSafeEnable();

    Event<> OnPlayTapped;
    Event<bool> OnLaunchpadVisible;

    Ref<Object> worldCamera;
    Ref<PlayButton> playButton;
    Ref<LaunchpadWorldBuilder> launchpadWorldBuilder;
    Ref<LaunchpadScrollController> launchpadScrollController;
    Ref<Object> canvasHUDDefault;
    Ref<Object> canvasHUDLeaderBoard;
    Ref<CheckInternetWarningItem> checkInternetObject;
    Ref<Object> blockerCanvas;
    /// The columns down the sides, in which offers and live events put their buttons.
    ui::Node leftButtons;
    ui::Node rightButtons;

private:
    void OnCreate() override;
    void RenderPlayButton();
    void OfferTournament(const std::string& levelType);
    void HandlePlayCancelled();
    void LeaveForLevel();
    void HandlePassengerTapped();
    void CheckInternetWarning(const std::string& text);

    void RestartLaunchpadSteps();
    Routine WaitForLaunchpadSteps();
    Routine RunStep(int number, std::function<Routine()> turn);
    void OnNavBarHomeButtonClicked();
    void OnAllLaunchpadStepsCompleted();

    int levelIndex_ = 0;
    bool isLaunchpadOpen_ = true;
    bool isShownAfterWin_ = false;
    bool firstTimeShown_ = false;
    bool isLaunchpadStepsFinished_ = false;
    int settlingHolds_ = 0;
    /// From a confirmed Play until the screen has faded out.
    bool isLeavingForLevel_ = false;
    RoutineHandle launchpadStepsRoutine_;
    Run enablePlayButtonRun_;
};

}  // namespace game

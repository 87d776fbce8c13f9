/*
 * Opens the home screen for a level and decides what a tap on Play leads to. RenderLaunchpad sets
 * up world, button and HUDs, then starts the chain of steps or leaves that to the hub's bus event.
 * HandlePlayTapped picks a popup, a panel or the level itself; the way into a level runs through
 * HandlePlayConfirmed, which fades out, and then LeaveForLevel. Three flags guard Play: the steps
 * must be finished, the screen open, and no departure under way.
 */
#include "flow/launchpad/LaunchpadMediator.h"

#include "aids/lives/LifeController.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/IPowerUpMediator.h"
#include "board/input/PlayerInputDetector.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/hud/IScreenTransitionAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "core/storage/PlayerPrefsManager.h"
#include "flow/launchpad/CheckInternetWarningItem.h"
#include "flow/launchpad/IEndGamePlay.h"
#include "flow/launchpad/IWinRunPlay.h"
#include "flow/launchpad/PlayButton.h"
#include "flow/launchpad/world/LaunchpadScrollController.h"
#include "flow/launchpad/world/LaunchpadWorldBuilder.h"
#include "flow/navbar/NavbarMediator.h"
#include "flow/wallet/MoneyHUDMediator.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kTopBarDelayFrames = 2;
constexpr const char* kNormalLevelType = "normal";
constexpr const char* kEndGameLevelType = "end_game_level";

void SendLevelButtonTappedEvent(std::string_view levelType) {
    Orvanthe::Event("level_button_tapped", Service<ILevelBasedGameplayAPI>()->CurrentLevel(),
                    Params::New().Set("level_type", levelType), "");
}

// Changes the count relative to its present value, so blockers that others have added stay in
// place. The one that RenderLaunchpad adds is taken back in LeaveForLevel.
void AddInputBlockers(int count) {
    const auto detector = Service<PlayerInputDetector>();
    detector->SetInputBlockers(detector->InputBlockers() + count);
}

}  // namespace

void LaunchpadMediator::OnCreate() {
    ServiceLocator::Add<LaunchpadMediator>(this);
    canvasHUDLeaderBoard->SetActive(RemoteValues::IsLeaderBoardActive());
    canvasHUDDefault->SetActive(!RemoteValues::IsLeaderBoardActive());

    Hub().OnPlayButtonTapped.Add(this, &LaunchpadMediator::HandlePlayTapped);
    // After a win this event is what starts the steps, since RenderLaunchpad then returns early on
    // any showing but the first.
    Hub().OnLaunchpadBusMovedToNextLevel.Add(this, &LaunchpadMediator::RestartLaunchpadSteps);
    Hub().OnNavBarHomeButtonClicked.Add(this, &LaunchpadMediator::OnNavBarHomeButtonClicked);
    Hub().OnTickMovePassenger.Add(this, &LaunchpadMediator::HandlePassengerTapped);
    Hub().OnCheckInternetWarningOpened.Add(this, &LaunchpadMediator::CheckInternetWarning);
}

void LaunchpadMediator::RenderLaunchpad(int level, bool isFirstView, bool isLevelWin) {
    levelIndex_ = level;
    isShownAfterWin_ = isLevelWin;
    // Left set, this flag would make HandlePlayTapped refuse each tap.
    isLeavingForLevel_ = false;
    launchpadScrollController->ResetScroll();
    launchpadScrollController->SetEnabled(true);
    // On the first view the world starts one level back, so the bus still has a stretch to drive:
    // for level 2 it is built at 1, while levelIndex_ and the button's label stay at 2.
    launchpadWorldBuilder->InitializeWorld(isFirstView ? level - 1 : level);
    AddInputBlockers(1);
    isLaunchpadOpen_ = true;
    SetActive(true);
    worldCamera->SetActive(true);

    playButton->SetLevelDifficultyViews();
    RenderPlayButton();
    playButton->RenderThemeDifficulty(Service<ILevelBasedGameplayAPI>()->GetLevelDifficulty(levelIndex_));

    const auto huds = Service<IHUDSelectorAPI>();
    huds->HideHUD(HUDElement::LevelTimer);
    huds->HideGameplayHUDs();
    huds->ShowLaunchpadHUDs();
    Service<IScreenTransitionAPI>()->FadeIn(kFadeSeconds, {});
    // ShowBeforePlay takes no callbacks, so the win run gets its confirm and cancel handlers here,
    // the same two that the power-up popup is given.
    Service<IWinRunPlay>()->Initialize([this] { HandlePlayConfirmed(); }, [this] { HandlePlayCancelled(); });

    OnLaunchpadVisible.Raise(true);
    Hub().OnLaunchPadVisible.Raise(true);
    Run::AfterFrame(
        [] {
            Service<MoneyHUDMediator>()->OnLaunchPadVisible(true);
            Hub().UpdateTopBarByMainMenu.Raise(true);
        },
        kTopBarDelayFrames);
    // Clears the mark that HandlePassengerTapped sets, so it stands only between a passenger's
    // move and the next showing of the home screen.
    PlayerPrefsManager::SetWasLevelOnGoing(false);

    if (isLevelWin) {
        isLaunchpadStepsFinished_ = false;
        playButton->ShowReady(false);
        // The steps start when the bus has reached the next level.
        if (firstTimeShown_) return;
    } else {
        Hub().OnAllLaunchpadStepsCompleted.Raise();
    }
    // Reached without a win, and on the first showing even after one. A chain that is already
    // running is stopped first, so the bus event may safely ask for another start.
    RestartLaunchpadSteps();
    firstTimeShown_ = true;
}

// Hit-tests the centre of the button: whatever lies on top there is found instead of it. A button
// with an empty rectangle counts as covered.
bool LaunchpadMediator::IsUncovered() const {
    if (!isLaunchpadOpen_ || !IsActiveAndEnabled()) return false;
    const Ref<Object> play = playButton->button->SceneObject();
    const Rect rect = ui::Canvas::ScreenRect(play);
    return !rect.IsEmpty() && ui::HitTest(rect.Center()) == play;
}

void LaunchpadMediator::DoNextLevelTransition(Action onComplete) {
    launchpadWorldBuilder->DoNextLevelTransition(std::move(onComplete));
}

void LaunchpadMediator::RenderPlayButton() {
    playButton->RenderWithText(fmt::format("Level {}", levelIndex_), [this] { HandlePlayTapped(); });
}

void LaunchpadMediator::HandlePlayTapped() {
    // Other screens raise Play on the hub too, and may do so once a level is on its way or running, or while a section
    // such as the win streak's holds the home screen, which would stay over the level.
    if (!isLaunchpadStepsFinished_ || !isLaunchpadOpen_ || isLeavingForLevel_) return;
    if (!Service<NavbarMediator>()->OnMainScreen()) return;
    const std::string levelType = Service<ILevelBasedGameplayAPI>()->GetCurrentLevelType();
    const auto powerUps = Service<IPowerUpMediator>();
    const auto endGame = Service<IEndGamePlay>();

    // Until the choice of power-ups unlocks, wins in a row bring theirs.
    const bool winRun = Service<GameplayManager>()->IsWinRunActive();
    // The order of the branches matters. With power-ups enabled but still locked, a win run skips
    // the popup and reaches ShowBeforePlay; without a win run the popup opens even while they are
    // locked. Branches that keep the player at home must enable the button again.
    if (!Service<LifeController>()->PerformHasLivesCheck()) {
        playButton->EnableButton();
    } else if (powerUps->ArePowerUpsEnabled() && (powerUps->ArePowerUpsUnlocked() || !winRun)) {
        SendLevelButtonTappedEvent(levelType);
        powerUps->ShowPopup([this] { HandlePlayConfirmed(); }, [this] { HandlePlayCancelled(); });
        launchpadScrollController->SetEnabled(false);
    } else if (winRun) {
        SendLevelButtonTappedEvent(levelType);
        Service<IWinRunPlay>()->ShowBeforePlay();
    } else if (endGame->CheckEndGame()) {
        OfferTournament(levelType);
    } else if (endGame->CheckForceUpdate()) {
        SendLevelButtonTappedEvent(kNormalLevelType);
        endGame->OpenForceUpdatePanel();
        playButton->EnableButton();
    } else {
        SendLevelButtonTappedEvent(endGame->CheckNewLevels() ? kNormalLevelType : levelType);
        HandlePlayConfirmed();
    }
}

// The answer comes through a callback, so levelType is captured by copy: the reference points to a
// local of HandlePlayTapped, which may have returned by then.
void LaunchpadMediator::OfferTournament(const std::string& levelType) {
    Service<IEndGamePlay>()->CheckTournamentOpen([this, levelType](bool isOpen) {
        if (isOpen) {
            SendLevelButtonTappedEvent(kEndGameLevelType);
            Service<IEndGamePlay>()->OpenInfoPanel();
            playButton->EnableButton();
        } else {
            SendLevelButtonTappedEvent(levelType);
            HandlePlayConfirmed();
        }
    });
}

void LaunchpadMediator::HandlePlayCancelled() {
    launchpadScrollController->SetEnabled(true);
    playButton->EnableButton();
}

// The flag goes up first, so a second tap during the half-second fade is refused even if the
// fallback timer enables the button meanwhile. Stopping the chain keeps further turns from opening
// over the fade.
void LaunchpadMediator::HandlePlayConfirmed() {
    isLeavingForLevel_ = true;
    launchpadStepsRoutine_.Stop();
    launchpadScrollController->SetEnabled(false);
    blockerCanvas->SetActive(true);
    Service<IScreenTransitionAPI>()->FadeOut(kFadeSeconds, [this] { LeaveForLevel(); });
}

void LaunchpadMediator::LeaveForLevel() {
    isLeavingForLevel_ = false;
    blockerCanvas->SetActive(false);
    AddInputBlockers(-1);

    using enum HUDElement;
    Service<IHUDSelectorAPI>()->HideHUD({WinStreak, Lives, Coins, LaunchpadSettings, NoAds});
    Service<IHUDSelectorAPI>()->ShowGameplayHUDs();

    // Must come before EnablePlayButton, which marks the steps as finished: from here on it is
    // this flag that refuses a Play raised on the hub during the level.
    isLaunchpadOpen_ = false;
    OnLaunchpadVisible.Raise(false);
    Hub().OnLaunchPadVisible.Raise(false);
    Service<MoneyHUDMediator>()->OnLaunchPadVisible(false);
    EnablePlayButton();
    OnPlayTapped.Raise();
}

void LaunchpadMediator::HandlePassengerTapped() {
    PlayerPrefsManager::SetWasLevelOnGoing(true);
}

void LaunchpadMediator::CheckInternetWarning(const std::string& text) {
    checkInternetObject->SetActive(true);
    checkInternetObject->SetAnimation(text);
}

}  // namespace game

/*
 * Opens a session, then moves the player between the home screen and the board in answer to
 * events. BeginSession is a routine because it may have to wait for stored progress; it then
 * subscribes to the play and win events, picks the progression and gets the first screen opened.
 * StartBaseLevel hands a level to the gameplay manager, and a failure, an exit or a win comes back
 * through a handler that shows the home screen or starts a level again. The current level lives in
 * the progression service, not here.
 */
#include "app/Main.h"

#include "board/environment/NewEnvironmentController.h"
#include "board/gameplay/GameplayManager.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/progression/PendingWin.h"
#include "board/progression/ProgressionConfigs.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/LiveEventModule.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/sdk/StorageManager.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/TimeStamper.h"
#include "devtools/DevToolsPrefs.h"
#include "flow/completion/LevelCompletionMediator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/theming/DifficultyIndicator.h"
#include "shop/offers/OfferPrefs.h"
#include "shop/vip/VIPMediator.h"

namespace game {

namespace {

// The home screen is switched off at once, and the HUDs change over this much later.
constexpr float kHudSwitchDelaySeconds = 0.2f;

Ref<ILevelBasedGameplayAPI> Levels() {
    return Service<ILevelBasedGameplayAPI>();
}

/// Earlier versions stored the starter bundle's purchase as a flag; it is now counted.
void MigrateStarterBundle() {
    const std::string product = "vantor_starterbundle";
    if (!OfferPrefs::GetStarterBundleProductBought(product)) return;
    // Clearing the flag makes this a one-time step: the next start returns at the check above. A
    // count already stored is kept, so flag set with count 0 gives 1, while flag set with count 3
    // stays 3.
    OfferPrefs::SetStarterBundleProductBought(product, false);
    if (OfferPrefs::GetStarterBundleBuyCount() <= 0) OfferPrefs::SetStarterBundleBuyCount(1);
}

// The first active configuration wins, in the order end game, stage, new; with none active the old
// progression key is used. Two active ones are therefore no conflict: end game and stage together
// give end game.
void ChooseProgression() {
    const auto stage = LevelBasedGameplayStageConfig::Read();
    const auto endGame = LevelBasedGameplayConfigEndGame::Read();
    if (endGame->BaseProgressionConfigEndGame.IsActive) {
        Levels()->InitializeEndGame(endGame);
    } else if (stage->BaseStageProgressionConfig.IsActive) {
        Levels()->InitializeStage(stage);
    } else if (const auto config = LevelBasedGameplayConfigNew::Read(); config->BaseProgressionConfigNew.IsActive) {
        Levels()->InitializeNew(config);
    } else {
        Levels()->Initialize(kOldProgressionKey);
    }
}

void TryLoggingFirstSession() {
    const std::string stamp = "FIRST_SESSION_AT";
    // A stamp that is a second old or more is left alone, so later sessions do not move it.
    if (TimeStamper::GetTimeStampAge(stamp).TotalSeconds() < 1) TimeStamper::SetTimeStamp(stamp, true);
    if (!PlayerPrefsManager::D0InterDatetimeHaskey())
        PlayerPrefsManager::SetD0InterDatetimeFirstTime(TimeStamper::DateTimeUtcNow());
}

// Adds one per call, so it must run once a session; BeginSession is its one caller.
void BumpSessionCount() {
    const std::string key = "SESSION_COUNT";
    const auto storage = Service<IStorageAPI>();
    storage->SetInt(key, storage->GetInt(key) + 1);
}

}  // namespace

void InstallMain() {
    Object::Create("Main")->Add<Main>();
}

void Main::OnCreate() {
    ServiceLocator::Add<Main>(this);
    MigrateStarterBundle();
}

void Main::Start() {
    // The opening has to be a routine, since it can wait over several frames for the store.
    StartRoutine(BeginSession());
}

Routine Main::BeginSession() {
    // A store that lost the player's progress is filled from its cloud copy first, so that the first screen and all
    // that this reads come from the filled record. Nothing waits otherwise.
    co_await Until([] { return !StorageManager::GetInstance().HoldsStart(); });
    Service<NewEnvironmentController>()->Init();
    // These two subscriptions are made once and serve the whole session, unlike the one-time ones
    // that StartBaseLevel adds for a level.
    Service<LaunchpadMediator>()->OnPlayTapped.Add(this, &Main::StartBaseLevel);
    Service<GameplayManager>()->OnAllCharactersMovedIntoBus.Add(this, &Main::HandleAllCharactersMovedIntoBus);
    Service<ITrackAPI>()->TrackOpenedFirstTime(Levels()->CurrentLevel());

    ChooseProgression();
    Levels()->SetCameraActive(false);
    Levels()->SetCurrentLevelID();
    // Read once and kept, because the routine started below works on the pending win and the later
    // check must still give the same answer. A pending win also takes precedence over a level left
    // unfinished.
    const bool isWinPending = PendingWin::IsStored();
    if (isWinPending) {
        StartRoutine(CompletePendingWin());
    } else if (PlayerPrefsManager::GetWasLevelOnGoing()) {
        StartRoutine(CheckWasLevelOnGoing());
    }
    TryLoggingFirstSession();
    BumpSessionCount();
    // With a pending win, CompletePendingWin opens the screen itself once it is done; opening it
    // here too would show it twice.
    if (!isWinPending) OpenFirstScreen();
    SessionStartPopups::SetFlag(DevToolsPrefs::GetShowSessionStartPopupsSR());
    Service<LaunchpadMediator>()->RegisterOnLaunchpadCompleted();
}

Routine Main::CheckWasLevelOnGoing() {
    // The events' turns on the home screen wait until they have settled the level; the hold ends however this does.
    std::shared_ptr<void> hold = Service<LaunchpadMediator>()->HoldSteps();
    // Modules settle one after another, each awaited before the next; those without the hook are
    // passed over.
    for (const LiveEventModule& module : LiveEventModules()) {
        if (module.settleUnfinishedLevel) co_await module.settleUnfinishedLevel();
    }
    // Let go of here rather than at the routine's end, so that the home screen's steps need not
    // wait for the call below as well.
    hold.reset();
    co_await Levels()->WasLevelOnGoing();
}

Routine Main::CompletePendingWin() {
    // The home screen opens on the level after the one won, and its steps show the win.
    std::shared_ptr<void> hold = Service<LaunchpadMediator>()->HoldSteps();
    try {
        co_await Service<PendingWin>()->Complete();
    } catch (const std::exception& error) {
        // Whatever went wrong, the game still opens.
        ReportFailedStep(error);
    }
    // Stands after the try block so that success and failure both reach it. The hold is a local of
    // this routine and so lasts until the screen is open.
    OpenFirstScreen();
}

void Main::OpenFirstScreen() {
    if (Levels()->CurrentLevel() == 1) {
        StartBaseLevel();
    } else {
        ShowLaunchpad(false, false);
    }
}

void Main::StartBaseLevel() {
    const LevelStages stages = Levels()->CurrentBaseLevelConfig();
    // Checked before anything is hidden or subscribed, so going home from here leaves nothing to
    // undo.
    if (stages.empty()) {
        Log::Error("Level {} has no stage that can be played; showing the home screen", Levels()->CurrentLevel());
        ShowLaunchpad(false, false);
        Hub().OnCheckInternetWarningOpened.Raise("This level could not be loaded.");
        return;
    }

    Service<LaunchpadMediator>()->SetActive(false);
    Run::After(kHudSwitchDelaySeconds, [] {
        Service<IHUDSelectorAPI>()->ShowGameplayHUDs();
        Service<IHUDSelectorAPI>()->HideLaunchpadHUDs();
    });
    const auto gameplay = Service<GameplayManager>();
    // Subscribed before StartLevel, so that an end raised while the level starts is not missed.
    gameplay->OnFailedLevel.AddOnce(this, &Main::HandleFailedLevel);
    gameplay->OnExitGameplayRequested.AddOnce(this, &Main::HandleExitRequested);
    Levels()->StartBaseLevel();
    gameplay->StartLevel(Service<VIPMediator>()->ApplyVIP(stages), Levels()->CurrentLevel());
}

// With skipLaunchpad the level restarts, but after the hub has heard of the loss, so that
// listeners finish with the old attempt before the new one begins. Without it the home screen is
// already up when they hear.
void Main::HandleFailedLevel(bool skipLaunchpad) {
    if (!skipLaunchpad) ShowLaunchpad(false, false);
    Hub().OnLevelFinished.Raise(false);
    if (skipLaunchpad) StartBaseLevel();
}

void Main::HandleAllCharactersMovedIntoBus() {
    // In one frame: what the level's end pays, on the hub while the level is still the one won, then the win itself.
    Hub().OnLevelFinished.Raise(true);
    Levels()->CompleteCurrentBaseLevel();
    // Two callbacks in a row: the completion flow ends, then the level closes, and then the home
    // screen returns.
    Service<LevelCompletionMediator>()->StartBaseLevelCompletionFlow(
        [this] { Levels()->CloseBaseLevel([this] { HandleCompletionClosed(); }); });
}

void Main::HandleCompletionClosed() {
    Service<GameplayManager>()->SetIsGameplayWorldActive(false);
    // The win has already moved the current level on, hence the minus one. After winning level 1
    // the current level is 2, so this is 1 and the home screen gets its first view; after level 7
    // it does not.
    const int wonLevel = Levels()->CurrentLevel() - 1;
    ShowLaunchpad(wonLevel == 1, true);
    Service<LaunchpadMediator>()->DoNextLevelTransition([] {});
}

void Main::ShowLaunchpad(bool isFirstView, bool isLevelWin) {
    Levels()->SetCameraActive(false);
    Service<LaunchpadMediator>()->RenderLaunchpad(Levels()->CurrentLevel(), isFirstView, isLevelWin);
    Service<DifficultyIndicator>()->ResetDifficultyIndicators();
}

}  // namespace game

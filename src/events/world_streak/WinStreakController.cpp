/*
 * Runs the win streak edition: picks its calendar window, builds its world, counts wins and clears
 * the count when a life is lost. LiveEvent decides when an edition starts, runs or ends and calls
 * the hooks here. Progress lives both in storage and in fields, and InitWorld copies the stored
 * values into the fields before the world is prepared. Two flags steer most methods:
 * isWorldLoaded_ tells that the world is prepared, isEnabledEvent_ that the edition takes part. A
 * window can be open with neither set, while the player is below its level.
 */
#include "events/world_streak/WinStreakController.h"

#include "aids/lives/LifeController.h"
#include "board/gameplay/GameplayManager.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"
#include "core/time/TamsikTime.h"
#include "events/lifecycle/EventRewardGrant.h"
#include "events/win_streak/WinStreakAnalytics.h"
#include "events/world_streak/WinStreakDatesManager.h"
#include "events/world_streak/WinStreakViews.h"
#include "events/world_streak/WinStreakWorld.h"
#include "events/world_streak/WinStreakWorldAnalytics.h"
#include "events/world_streak/WinStreakWorldKeys.h"

namespace game {
namespace {

using namespace WinStreakWorldKeys;

int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

// The names that a world can be built from. A stored name that is neither means no world has been
// named for this edition yet.
bool IsValidEvent(const std::string& name) {
    return name == "Event1" || name == "Event2";
}

}  // namespace

WinStreakController::WinStreakController() : LiveEvent(std::string(WinStreakDatesManager::kCalendarName)) {}

void WinStreakController::OnCreate() {
    ServiceLocator::Add<WinStreakController>(this);
    // Before any start: the life that a level left unfinished costs is spent at the lives' start, before the world
    // is built.
    Service<LifeController>()->OnDecreaseLives.Add(this, &WinStreakController::OnDecreaseLives);
    // The switch decides whether the edition has a window at all, so it is read before the calendar.
    GetRemoteConfig();
    LiveEvent::OnCreate();
}

void WinStreakController::Start() {
    Hub().OnLaunchPadVisible.Add(this, &WinStreakController::HandleLaunchpadVisible);
    Hub().OnAllLaunchpadStepsStarted.Add(this, [this] { areLaunchpadStepsRunning_ = true; });
    Hub().OnAllLaunchpadStepsCompleted.Add(this, [this] { areLaunchpadStepsRunning_ = false; });
    // The main button's timer and the calendar thus end the edition by the same way, through
    // EventOver.
    mainController->OnOutOfTime = [this] { EventOver(); };
    // A switched-off edition, or a calendar without its windows, runs no edition at all.
    if (!Entry() || !Entry()->IsActive) DisableEvent();
    LiveEvent::Start();
}

void WinStreakController::GetRemoteConfig() {
    // The config is copied once and the copy is tidied, so later calls change nothing and one set
    // of values holds for the controller's whole life.
    if (std::exchange(hasConfig_, true)) return;
    config_ = *WinStreakConfig::Remote();
    IgnoreUnsoundParts(config_);
}

DateTime WinStreakController::Now() const {
    // Without an entry the local clock is used.
    return TamsikTime::Instance()->NowTime(!Entry() || Entry()->UseLocalTime);
}

std::optional<RemoteEventConfig> WinStreakController::PickEntry() const {
    if (!config_.enabled) return std::nullopt;
    const auto calendar = RemoteValues::EventsConfig();
    const std::vector<RemoteEventConfig> entries = WinStreakDatesManager::Entries(*calendar);
    // Before the server time is known no window can be told; the first keeps the edition waiting for it.
    if (!TamsikTime::Instance()->IsResultComplete()) {
        if (entries.empty()) return std::nullopt;
        return entries.front();
    }
    // The clock is handed over as a function because each entry says for itself whether it runs on
    // local time.
    return WinStreakDatesManager::EntryAt(
        entries, [](bool isLocalTime) { return TamsikTime::Instance()->NowTime(isLocalTime); });
}

DateTime WinStreakController::StoredEndDate() const {
    return WinStreakDatesManager::StoredEnd();
}

void WinStreakController::StoreEndDate(DateTime endDate) {
    WinStreakDatesManager::StoreEnd(endDate);
    CommitStored();
}

void WinStreakController::StartNewEdition(DateTime) {
    // A new window starts from nothing, a completed edition included. Its world is named once it is first built,
    // which may be later, when the player reaches the window's level: until then the edition is new to the player.
    WinStreakDatesManager::StoreNewWindow(StartDate());
    ResetProgress(true);
}

const GrantPlace& WinStreakController::ClosedEditionGrant() const {
    return grants::kWorldStreak;
}

void WinStreakController::OnRunning() {
    LoadWorldWhenUnlocked();
}

void WinStreakController::LoadWorldWhenUnlocked() {
    // Below the level the edition is only disabled. The world stays unloaded, so
    // HandleLaunchpadVisible tries again each time the launchpad shows within the window.
    if (CurrentLevel() >= GetCurrentLevelToUnlock()) return InitWorld();
    DisableEvent();
}

int WinStreakController::GetCurrentLevelToUnlock() const {
    // Outside a window this is 0, which no level falls short of, so MainButtonTapped goes on to
    // the next event's timer instead of the locked screen.
    return IsWindowOpen() && Entry() ? Entry()->StartLevel : 0;
}

void WinStreakController::LoadData() {
    currentWinStreak_ = ReadStored(kStreak, 0);
    isWinStreakCompleted_ = ReadStored(kCompleted, false);
}

// Resumes the stored edition or names a new one. It can end with the event disabled and the world
// still unloaded, so callers must look at isWorldLoaded_ afterwards.
void WinStreakController::InitWorld() {
    LoadData();
    std::string name = WinStreakDatesManager::StoredWorld();
    const bool newEdition = !IsValidEvent(name);
    if (newEdition) {
        name = WinStreakDatesManager::WorldOf(*Entry());
        if (!IsValidEvent(name)) return DisableEvent();
        // Once the name is stored, the next start finds it and resumes, so the new edition is
        // announced and tracked a single time.
        WinStreakDatesManager::StoreWorld(name);
    }
    // A finished edition is not built again, and isWorldLoaded_ stays false.
    if (isWinStreakCompleted_) return DisableEvent();
    isEnabledEvent_ = true;
    ConfigureWorldForEvent(name, newEdition);
}

void WinStreakController::ConfigureWorldForEvent(const std::string& eventName, bool newEvent) {
    worldController->PrepareWorld(config_, currentWinStreak_, this, eventName);
    // Set only after PrepareWorld, since other methods take this flag as leave to use the world.
    isWorldLoaded_ = true;
    UpdateUIElementsForCurrentStreak();
    mainController->StartTimer(EndDate());
    if (newEvent) {
        ShowWorldAtStart();
        TrackWinStreakNewEventStart();
    }
}

// Clears storage first, then the fields and views. A lost streak passes false and keeps the last
// chest; a new edition passes true and clears that too.
void WinStreakController::ResetProgress(bool fullReset) {
    WriteStored(kStreak, 0);
    WriteStored(kCompleted, false);
    if (fullReset) WriteStored(kLastChest, 0);
    CommitStored();
    currentWinStreak_ = 0;
    isWinStreakCompleted_ = false;
    UpdateUIElementsForCurrentStreak();
    // A new edition may start before its world is built, and then there is nothing to reset.
    if (isWorldLoaded_) worldController->ResetProgress();
}

void WinStreakController::ShowWorldAtStart() {
    // Only notes that the world is due; ShowDueWorld opens it in the event's turn. On the first
    // level nothing is noted.
    if (CurrentLevel() > 1) isWorldDueAtStart_ = true;
}

// Leaves stored progress and a loaded world alone, so InitWorld can enable the edition again
// later.
void WinStreakController::DisableEvent() {
    isEnabledEvent_ = false;
    UpdateUIElementsForCurrentStreak();
    mainController->HideMainButton();
    winController->SetWinStreakEnabled(false);
}

void WinStreakController::UpdateUIElementsForCurrentStreak() {
    mainController->SetStreakNumber(currentWinStreak_);
    for (const auto& view : {loseReachNumberView, loseReachNumberView2ndPopup}) {
        if (!view) continue;
        view->SetNumberReach(currentWinStreak_);
        // The failure popups show the streak only while there is one at stake.
        view->SetActive(IsEnabledAndInTime() && currentWinStreak_ > 0);
    }
}

// Neither commits nor refreshes the views, so callers follow it with
// UpdateUIElementsForCurrentStreak.
void WinStreakController::SetStreak(int streak) {
    currentWinStreak_ = streak;
    WriteStored(kStreak, streak);
}

// Taps.

void WinStreakController::MainButtonTapped() {
    if (areLaunchpadStepsRunning_ || Service<GameplayManager>()->LevelFinished()) return;
    TrackWinStreakOpened(currentWinStreak_);
    // The order of the checks picks the screen: switched off, then locked by level, then the
    // running world, and last the timer to the next window.
    if (!config_.enabled) {
        PrepareHUDForState(WinStreakScreenOpened::ComingSoon);
        return comingSoonView->Render();
    }
    // With a start level of 20, a player at 12 sees the locked screen naming 20.
    if (CurrentLevel() < GetCurrentLevelToUnlock()) {
        PrepareHUDForState(WinStreakScreenOpened::LockedByLevel);
        return unlocksAtLevelView->Render(GetCurrentLevelToUnlock());
    }
    if (isEnabledEvent_) {
        winStreakScreenOpened_ = WinStreakScreenOpened::World;
        // InitWorld may disable the event instead of loading, so the flag is tested again before
        // the world is drawn.
        if (!isWorldLoaded_) InitWorld();
        // The tap shows a new edition's world in place of its turn.
        isWorldDueAtStart_ = false;
        if (!isWorldLoaded_) return;
        Hub().OnWinStreakShowProgress.Raise();
        worldController->RenderWorld(false, currentWinStreak_, 0, true);
        return;
    }
    winStreakScreenOpened_ = WinStreakScreenOpened::NextEventTimer;
    nextEventView->Render(TimeToNextWindow());
}

void WinStreakController::PrepareHUDForState(WinStreakScreenOpened state) {
    const auto huds = Service<IHUDSelectorAPI>();
    // The backup must be taken before the HUDs are hidden, or RestoreHUD would bring back the
    // hidden state.
    huds->CreateImageBackup();
    huds->HideAllHUDs();
    winStreakScreenOpened_ = state;
}

void WinStreakController::RestoreHUD() {
    Service<IHUDSelectorAPI>()->RestoreImageBackup();
}

bool WinStreakController::CanCloseWinStreakWorld() const {
    return worldController->CanClose();
}

void WinStreakController::WorldCloseTapped() {
    if (!CanCloseWinStreakWorld()) return;
    // The closed event is raised only for a tap. WorldCloseFromLaunchpad, called on its own,
    // closes the screen without it.
    WorldCloseFromLaunchpad();
    Hub().OnFullScreenEventClosed.Raise();
}

void WinStreakController::WorldCloseFromLaunchpad() {
    // Closes whichever screen was last noted as open. Only the locked and coming-soon screens went
    // through PrepareHUDForState, so only they restore the HUD here.
    switch (winStreakScreenOpened_) {
        case WinStreakScreenOpened::World: worldController->HideWorld(false); break;
        case WinStreakScreenOpened::LockedByLevel:
            unlocksAtLevelView->Hide(false);
            RestoreHUD();
            break;
        case WinStreakScreenOpened::NextEventTimer: nextEventView->Hide(); break;
        case WinStreakScreenOpened::ComingSoon:
            comingSoonView->Hide(false);
            RestoreHUD();
            break;
        case WinStreakScreenOpened::None: break;
    }
    // Forgetting the screen makes a second call do nothing, so the HUD is not restored twice.
    winStreakScreenOpened_ = WinStreakScreenOpened::None;
}

void WinStreakController::WinCoinsCollected() {
    winController->HideWinStreak();
}

void WinStreakController::ShowRestartPopupFromHUD(Action onKeepPlaying, Action onGiveUp) {
    // With no streak at stake there is nothing to warn about, so giving up goes ahead without the
    // popup.
    if (currentWinStreak_ <= 0) return Call(onGiveUp);
    mainRestartHUDController->Show(std::move(onKeepPlaying), std::move(onGiveUp), currentWinStreak_);
}

void WinStreakController::HideRestartPopupFromHUD() {
    mainRestartHUDController->Hide();
}

TimeSpan WinStreakController::TimeToNextWindow() const {
    // Until the server time is known the wait cannot be told, and zero is returned.
    if (!TamsikTime::Instance()->IsResultComplete()) return TimeSpan::Zero();
    const auto calendar = RemoteValues::EventsConfig();
    return WinStreakDatesManager::GetTimeToNextEvent(WinStreakDatesManager::Entries(*calendar), [](bool isLocalTime) {
        return TamsikTime::Instance()->NowTime(isLocalTime);
    });
}

void WinStreakController::ShowPopupNextEvent() {
    nextEventView->Render(TimeToNextWindow());
}

// The completed flag is stored, so LoadData finds it after a restart and InitWorld keeps the
// edition closed. Only ResetProgress clears it.
void WinStreakController::CompleteWinStreak() {
    WriteStored(kStreak, 0);
    WriteStored(kLastChest, 0);
    WriteStored(kCompleted, true);
    CommitStored();
    currentWinStreak_ = 0;
    isWinStreakCompleted_ = true;
    mainController->HideMainButton();
    winController->SetWinStreakEnabled(false);
    UpdateUIElementsForCurrentStreak();
}

void WinStreakController::BumpWinStreakWithCheats() {
    if (currentWinStreak_ == 0) TrackWinStreakStarted();
    SetStreak(currentWinStreak_ + 1);
    // Places the last chest one below the new streak: going from 3 to 4 stores 3.
    WriteStored(kLastChest, currentWinStreak_ - 1);
    UpdateUIElementsForCurrentStreak();
}

// Hooks.

void WinStreakController::HandleLaunchpadVisible(bool isVisible) {
    if (!isVisible) return;
    winController->HideWinStreak();
    if (IsEnabledAndInTime()) {
        mainController->RenderMainButton();
    } else {
        mainController->HideMainButton();
    }
    // Picks up a player who has reached the start level since the last try.
    if (IsWindowOpen() && !isWorldLoaded_) LoadWorldWhenUnlocked();
}

// The turn.

Routine WinStreakController::RunStep() {
    ShowDueWorld();
    // Ends at once if ShowDueWorld opened nothing; otherwise the turn lasts until the world is
    // closed.
    co_await Until([this] { return !worldController->IsOpened(); });
}

void WinStreakController::ShowDueWorld() {
    if (!isWorldLoaded_ || !isEnabledEvent_ || worldController->IsOpened()) return;
    // Taking the flag down as it is read shows a new edition's world once. MainButtonTapped clears
    // it as well when the player gets there first.
    if (std::exchange(isWorldDueAtStart_, false)) {
        winStreakScreenOpened_ = WinStreakScreenOpened::World;
        Hub().OnWinStreakShowProgress.Raise();
        worldController->RenderWorld(true, currentWinStreak_, 0, true);
        return;
    }
    if (isWinStreakCompleted_) return;
    // No RenderWorld follows here: only the screen is noted and progress announced, and RunStep
    // waits just if the world reports itself open.
    if (worldController->CheckIfCurrentStreakIsInChest(currentWinStreak_)) {
        winStreakScreenOpened_ = WinStreakScreenOpened::World;
        Hub().OnWinStreakShowProgress.Raise();
    }
}

void WinStreakController::OnLevelEnd(bool isWin) {
    if (!isEnabledEvent_ || !isWorldLoaded_) return;
    // A loss leaves the count alone here, because the streak ends in OnDecreaseLives when the life
    // is spent. A first win tracks the start and then makes the streak 1.
    if (isWin) {
        if (currentWinStreak_ == 0) TrackWinStreakStarted();
        SetStreak(currentWinStreak_ + 1);
        winController->ShowWinStreak(currentWinStreak_);
    }
    UpdateUIElementsForCurrentStreak();
}

void WinStreakController::OnDecreaseLives() {
    if (!isWorldLoaded_) {
        // A life spent before the world is built (the start-up's charge for a level left unfinished) ends the stored
        // streak all the same, in its frame; the world is built from it.
        const int stored = ReadStored(kStreak, 0);
        // With no streak, or with the edition completed, there is nothing to end and nothing is
        // tracked.
        if (stored <= 0 || ReadStored(kCompleted, false)) return;
        TrackWinStreakFailed(stored);
        WriteStored(kStreak, 0);
        CommitStored();
        return;
    }
    if (!isEnabledEvent_ || isWinStreakCompleted_) return;
    // Tracked before the reset, which sets the count to 0. The last chest is kept.
    TrackWinStreakFailed(currentWinStreak_);
    ResetProgress(false);
}

void WinStreakController::OnEventOver() {
    Log::Info("OUT OF TIME!");
    // Cleared before the views are refreshed. Stored progress stays until StartNewEdition resets
    // it.
    isEnabledEvent_ = false;
    mainController->HideMainButton();
    UpdateUIElementsForCurrentStreak();
}

}  // namespace game

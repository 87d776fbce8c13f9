#pragma once

#include "Prelude.h"
#include "events/lifecycle/LiveEvent.h"
#include "events/world_streak/WinStreakWorldConfig.h"

namespace game {

class WinStreakComingSoonView;
class WinStreakLoseReachNumberView;
class WinStreakMainController;
class WinStreakMainRestartHUDController;
class WinStreakNextEventView;
class WinStreakUnlocksAtLevelView;
class WinStreakWinController;
class WinStreakWorldController;

namespace grants {
// The world walk's chests are opened on its own screen, whose counters move at once.
inline const GrantPlace kWorldStreak{WalletUpdateReason::win_streak, "win_streak", "win_streak", true};
}  // namespace grants

/// The world edition of the win streak: a weekly walk along a path of podiums, one for each level won in a row, to
/// chests that stand on some of them. A spent life sends the walk back to the start; opened chests stay opened.
/// Its windows are the calendar's "WorldStreak_" entries, read on the server's time, and each window is an edition.
/// Its world opens by itself, for a new edition or for a chest that the streak has reached, only in its turn on the
/// home screen, which waits until it closes.
class WinStreakController : public LiveEvent {
public:
    WinStreakController();

    /// The time on which the windows are read: the server's, in the device's zone for a local entry.
    DateTime Now() const;
    int CurrentWinStreak() const { return currentWinStreak_; }
    bool IsEnabledAndInTime() const { return config_.enabled && isEnabledEvent_ && !isWinStreakCompleted_; }
    bool IsWorldLoaded() const { return isWorldLoaded_; }
    const WinStreakConfig& Config() const { return config_; }

    void MainButtonTapped();
    void WorldCloseTapped();
    /// Closes whatever is open without raising the close event.
    void WorldCloseFromLaunchpad();
    bool CanCloseWinStreakWorld() const;
    void WinCoinsCollected();
    /// Before a level is restarted or left: with a streak at stake, asks first.
    void ShowRestartPopupFromHUD(Action onKeepPlaying, Action onGiveUp);
    /// Closes that question unanswered, as a win that lands while it is open does.
    void HideRestartPopupFromHUD();
    void ShowPopupNextEvent();
    /// After the last chest: the edition is done until a new window.
    void CompleteWinStreak();
    void BumpWinStreakWithCheats();
    void EnableEvent() { isEnabledEvent_ = true; }
    void DisableEvent();
    int GetCurrentLevelToUnlock() const;
    void UpdateUIElementsForCurrentStreak();

    Ref<WinStreakMainController> mainController;
    Ref<WinStreakMainRestartHUDController> mainRestartHUDController;
    Ref<WinStreakWorldController> worldController;
    Ref<WinStreakWinController> winController;
    Ref<WinStreakLoseReachNumberView> loseReachNumberView;
    Ref<WinStreakLoseReachNumberView> loseReachNumberView2ndPopup;
    Ref<WinStreakNextEventView> nextEventView;
    Ref<WinStreakUnlocksAtLevelView> unlocksAtLevelView;
    Ref<WinStreakComingSoonView> comingSoonView;

protected:
    std::optional<RemoteEventConfig> PickEntry() const override;
    void OnTimeKnown() override { LoadData(); }
    DateTime StoredEndDate() const override;
    void StoreEndDate(DateTime endDate) override;
    void StartNewEdition(DateTime oldEnd) override;
    void CloseEdition() override { DisableEvent(); }
    void OnRunning() override;
    bool AllowsActivity() const override { return IsEnabledAndInTime(); }
    Routine RunStep() override;
    void OnLevelEnd(bool isWin) override;
    void OnEventOver() override;
    const GrantPlace& ClosedEditionGrant() const override;

private:
    void OnCreate() override;
    void Start() override;

    void GetRemoteConfig();
    /// Builds the world once the player has reached the window's level; until then the edition waits, hidden.
    void LoadWorldWhenUnlocked();
    void InitWorld();
    void LoadData();
    void ConfigureWorldForEvent(const std::string& eventName, bool newEvent);
    void ResetProgress(bool fullReset);
    void ShowWorldAtStart();
    void SetStreak(int streak);
    void PrepareHUDForState(WinStreakScreenOpened state);
    void RestoreHUD();
    TimeSpan TimeToNextWindow() const;

    void HandleLaunchpadVisible(bool isVisible);
    /// Opens the world if a new edition or a reached chest is due to show it.
    void ShowDueWorld();
    void OnDecreaseLives();

    WinStreakConfig config_;
    bool hasConfig_ = false;
    int currentWinStreak_ = 0;
    bool isEnabledEvent_ = false;
    bool isWorldLoaded_ = false;
    bool isWinStreakCompleted_ = false;
    /// A new edition shows its world at the next turn.
    bool isWorldDueAtStart_ = false;
    /// From the start of the home screen's steps to their end, the entry button waits, as every event's does.
    bool areLaunchpadStepsRunning_ = false;
    WinStreakScreenOpened winStreakScreenOpened_ = WinStreakScreenOpened::None;
};

}  // namespace game

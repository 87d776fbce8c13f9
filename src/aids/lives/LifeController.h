#pragma once

#include "Prelude.h"
#include "aids/lives/LifeSystemConfig.h"
#include "board/gameplay/ILossScreens.h"
#include "platform/time/TimeSpan.h"

namespace game {

class LifeFailedPopupOutOfTimerView;
class LifeFailedPopupView;
class LifeGetMorePopupView;
class LifeTimer;
class LifeView;
class RetryPopupView;
struct LevelFailedCostByFail;
enum class LevelFailReason;

enum class LifeControllerStatus { Normal, Full, WithoutLives };

/// The player's lives: spending one for each lost level, the refill over time, unlimited periods, the counter on
/// screen, and the popups that stand between a loss or an empty stock and the next level.
class LifeController : public Component, public ILevelLives {
public:
    static constexpr const char* kUnlimitedCooldownKey = "LivesUnlimitedCooldown";
    static constexpr const char* kUnlimitedTimeKey = "LivesUnlimitedTime";
    static constexpr const char* kAddUnlimitedFromStorageKey = "AddUnlimitedLivesFromStorage";
    static constexpr const char* kLegacyUnlimitedEndKey = "LivesUnlimitedEndDate_v2";
    /// Set once the earlier versions' keys have been read into the present ones.
    static constexpr const char* kMigratedKey = "life_timer_has_unlimited_checked_";
    static constexpr int kMaxUnlimitedHours = 72;

    // The stock.
    int Lives() const;
    int MaxLives() const;
    /// The cap while the premium pass is owned.
    int PremiumMaxLives() const;
    bool AtMaximumCapacity() const { return Lives() >= MaxLives(); }
    TimeSpan LifeTimerRemainingTime() const;
    const LifeSystemConfig& Config() const { return config_; }
    LifeControllerStatus Status() const { return status_; }
    bool IsEnabled() const { return true; }
    bool IsInitialized() const { return initialized_; }
    /// The level countdown's last value, in seconds.
    int LevelTimer() const { return levelTimer_; }

    void DecreaseHealth(bool visualize) override;
    /// Also closes the out-of-lives popup.
    void IncreaseHealth(int amount, bool visualize);
    void IncreaseHealthWithoutTimer(int amount);
    void PlayDecreaseAnimation() const { Play(feelDecrease); }
    void UpdateLifeUI(bool hardReset);
    void ResetUnlimitedLives();

    // Before a level: false when there is no life to play with, in which case the refill has been offered.
    bool PerformHasLivesCheck();
    void OnGetLivesCoinsTapped();
    void OnGetLivesAdTapped();
    void AddLife();
    void Refill();
    /// Closes the out-of-lives popup.
    void CloseGetMoreLifes();
    bool IsGetMoreLifesOpened() const;

    // After a loss. `onFailed` is told whether the player wants another attempt at once.
    void FailCurrentBaseLevelOutOfSlots(int level, Action onKeepPlaying, std::function<void(bool)> onFailed) override;
    void FailCurrentBaseLevelOutOfTime(int level, int cost, int extraTime, Action onKeepPlaying,
                                       std::function<void(bool)> onFailed) override;
    int GetCostByFailCount(int cost) const override;
    /// The confirmation that a streak ends is only ever hidden, and this game never shows one.
    void HideEventLossViews() override {}
    void TellGiveUpCompleted() override { OnGiveUpCompleted.Raise(); }

    /// Schedules the reminder that the lives will be full, or cancels it.
    void SendFullHealthNotification();
    /// Seconds until the refill has filled the lives, at least 1.
    float GetTimeRemainingForFull() const;

    /// Raised after a life was spent.
    Event<> OnDecreaseLives;
    /// Raised after a give-up has been dealt with.
    Event<> OnGiveUpCompleted;

    Ref<LifeTimer> timer;
    Ref<LifeView> view;
    Ref<LifeGetMorePopupView> getMorePopup;
    Ref<LifeFailedPopupView> failedPopupOutOfSlots;
    Ref<LifeFailedPopupOutOfTimerView> failedPopupOutOfTime;
    Ref<RetryPopupView> retryPopup;
    Action feelIncrease;
    Action feelDecrease;

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnPause(bool paused) override;
    Routine InitializeWhenReady();
    void Initialize();
    void MigrateOnce();

    void UpdateStatus();
    bool IsUnlimited() const;
    bool CheckIfUnlimited() const;
    void OnLivesUnlimited(int seconds, bool updateUI);
    void SetCollectibleChanges();
    void OnPremiumActivated();
    void OnUpdateLivesUI();
    void HandleTimerReached(int amount) { IncreaseHealth(amount, true); }
    void RenderLives();
    void RenderTimer(bool hardReset);
    void Play(const Action& feel) const { Call(feel); }
    /// Gives the board its taps back after the out-of-lives popup.
    static void ReleaseBoard();

    void Fail(Ref<LifeFailedPopupView> popup, LevelFailReason reason, Action onKeepPlaying,
              std::function<void(bool)> onFailed);
    void OnFailKeepPlayingTapped(int cost, LevelFailReason reason);
    void OnFailLoseLiveTapped();
    void CompleteGiveUp();
    void FinishFail(bool immediateRestart);

    LifeSystemConfig config_;
    std::shared_ptr<LevelFailedCostByFail> levelFailedCostByFailConfig_;
    LifeControllerStatus status_ = LifeControllerStatus::Full;
    bool initialized_ = false;
    int levelTimer_ = 0;
    Ref<LifeFailedPopupView> lifeFailedPopup_;
    Action onKeepPlaying_;
    std::function<void(bool)> onFail_;
};

}  // namespace game

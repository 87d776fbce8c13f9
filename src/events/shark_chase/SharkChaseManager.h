#pragma once

#include "Prelude.h"
#include "board/progression/ILevelOnGoingCheck.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/widgets/CompoundText.h"
#include "events/lifecycle/LiveEvent.h"
#include "platform/json/Records.h"

namespace game {

class EventHomeButton;
class RemainingTimeText;
class SharkChaseRacePanel;

namespace grants {
// Its coins are claimed on the race's own screen, whose counter moves at once.
inline const GrantPlace kSharkChase{WalletUpdateReason::shark_chase, "shark_chase", "", true};
}  // namespace grants

/// The scale the win panel's line about the winners grows to.
inline constexpr float kWinBottomScale = 1.4f;

/// The chase's rules, as the remote values give them.
struct SharkChaseEventConfig {
    /// The remote record, or these defaults where there is none.
    static std::shared_ptr<SharkChaseEventConfig> Remote();

    /// Levels to win in a row, one platform each.
    int PlatformCount = 10;
    /// The crowd at the start, the player included.
    int PlayerCount = 50;
    /// The share of the crowd that survives a step, in percent: from the lowest up to, not including, the highest.
    int MinWinRate = 80;
    int MaxWinRate = 90;
    /// Coins shared by all who reach the goal.
    int RewardAmount = 5000;
    /// Minutes between a shown failure and the next try.
    int FailNextTryCooldown = 30;
    JSON_FIELDS(PlatformCount, PlayerCount, MinWinRate, MaxWinRate, RewardAmount, FailNextTryCooldown)
};

/// The player's chase, as it is stored: replaced whole on every change and read afresh on every use.
struct SharkChaseRecord {
    bool IsActive = false;
    int TotalPlayerCount = 0;
    /// The opponents still standing; the crowd shown is one more, the player.
    int RemainingPlayerCount = 0;
    /// The platform the player stands on: 0 at the start, `PlatformCount` at the goal.
    int Level = 0;
    int PlatformCount = 0;
    bool isFinished = false;
    /// The end of the edition the chase belongs to, in ticks.
    int64_t endDate = DateTime::MinValue().Ticks();
    bool IsShownIntroduction = false;
    bool ShownFinished = false;
    bool IsFailed = false;
    JSON_FIELDS(IsActive, TotalPlayerCount, RemainingPlayerCount, Level, PlatformCount, isFinished, endDate,
                IsShownIntroduction, ShownFinished, IsFailed)

    bool AtGoal() const { return IsActive && !isFinished && PlatformCount > 0 && Level >= PlatformCount; }
    bool FailedUnshown() const { return IsActive && isFinished && IsFailed && !ShownFinished; }
};

/// The views around the race, as the layout builds them.
struct SharkChaseViews {
    Ref<EventHomeButton> mainButton;
    Ref<RemainingTimeText> mainButtonNextTry;
    Ref<Object> mainButtonFinished;

    Ref<Object> mainPopup;
    Ref<ui::Button> mainPopupPlay;
    Ref<ui::Button> mainPopupClose;
    Ref<ui::Text> mainPopupDescription;
    Ref<CompoundText> mainPopupPrize;
    Ref<RemainingTimeText> mainPopupCountdown;

    Ref<Object> nextTryPopup;
    Ref<ui::Button> nextTryClose;
    Ref<CompoundText> nextTryPrize;
    Ref<RemainingTimeText> nextTryCountdown;

    Ref<Object> searchingPanel;
    /// The parts that grow in one after the other: the title with the counter, the crowd, and the prize.
    Ref<Object> searchingTop;
    Ref<Object> searchingMiddle;
    Ref<Object> searchingBottom;
    Ref<ui::Text> searchingCounter;
    Ref<ui::Text> searchingPrize;
    Ref<ui::Button> searchingContinue;
    ui::Node searchingCrowd;

    Ref<Object> failPanel;
    Ref<ui::Button> failClose;

    Ref<Object> winPanel;
    /// The parts that grow in one after another: the total prize, the share (from which the coins fly at the
    /// claim) and the line about the winners.
    Ref<Object> winTop;
    Ref<Object> winMiddle;
    Ref<Object> winBottom;
    /// Shown behind the share once it has landed.
    Ref<Object> winPrizeParticle;
    Ref<ui::Text> winTotalPrize;
    Ref<ui::Text> winShare;
    Ref<ui::Text> winDescription;
    Ref<ui::Button> winClaim;
    ui::Node winCrowd;
    /// The panel's own coin counter, which the claimed coins fly to, and the gain that rises beside it.
    Ref<Object> winMoney;
    Ref<ui::Text> winMoneyAmount;
    Ref<Object> winMoneyIcon;
    Ref<ui::Text> winMoneyGain;
    PoolTemplate winMoneyParticle;

    Ref<SharkChaseRacePanel> race;
};

/// The race against a crowd of simulated players across a row of platforms with a shark behind them: each won level
/// moves the player one platform on while a share of the crowd falls into the water; a lost or abandoned level ends
/// the chase, and a new try waits out a cooldown. Reaching the goal shares the prize among the survivors, paid in the
/// frame that decides it.
class SharkChaseManager : public LiveEvent, public ILevelOnGoingCheck {
public:
    SharkChaseManager();

    /// A chase of this edition can be played: the event is active and the stored chase is not over.
    bool IsSharkChaseActive() const;
    SharkChaseRecord currentSharkChaseEventConfig() const;
    void UpdateSharkChaseData(const SharkChaseRecord& record);
    const SharkChaseEventConfig& Config() const { return config_; }
    /// The last finished level was won while a chase ran; the race panel then plays a step rather than the failure.
    bool isCompletedLevel = false;

    /// Opens the race panel after a level; `onComplete` runs when it closes.
    void TryRenderSharkChase(Action onComplete);
    void ShowPanel(bool init, bool inGame);
    void HidePanel();
    void StartSharkChaseEvent();
    /// Pays the player's share of the prize and closes the chase as won, in this frame; the win panel only shows it.
    void WinSharkChase(int winnerAmount);
    void FailSharkChase();
    void ShowFailPanel();
    void OnMainButtonClicked();
    void OnSharkChaseTimeFinished();
    void OnNextTryCooldownFinished();
    void ShowMainPopup(bool forced);
    void CloseMainPopup();

    Routine WasLevelOnGoing() override;

    SharkChaseViews views;

protected:
    void OnCreate() override;
    DateTime StoredEndDate() const override;
    void StoreEndDate(DateTime endDate) override;
    void StartNewEdition(DateTime oldEnd) override;
    void OnRunning() override;
    Routine RunStep() override;
    void OnLevelEnd(bool isWin) override;
    void OnEventOver() override;
    const GrantPlace& ClosedEditionGrant() const override { return grants::kSharkChase; }

private:
    void RefreshMainButton();
    /// Shown from the second level while the chase runs, its failure waits to be shown or its next try to come.
    bool ShowsMainButton() const;
    /// The countdown to the end, to the next try, or "Finished" for a failure not shown yet.
    void ShowMainButtonTime();
    void ShowSearchingPanel();
    Routine SearchRoutine();
    Routine WinPanelRoutine(int winnerAmount);
    /// The claim of the win panel: the coins of the share fly to the panel's counter, which then shows the balance.
    Routine CoinSequence();
    void ShowCoinsAdded(Vec3 iconScale);
    void OnExitGameplayRequested();
    void StartCooldown();
    static SharkChaseRecord ResetRecord() { return {}; }

    SharkChaseEventConfig config_;
    Action onComplete_;
    bool showIntroduction_ = false;
    bool isOnTryCooldown_ = false;
    bool mainPopupPanelClosed_ = true;
    bool mainPopupForced_ = false;
    bool isTimeFinished_ = false;
    bool subscribed_ = false;
    /// The coins before and after the share, as the win panel's counter shows them.
    int balanceBefore_ = 0;
    int balanceAfter_ = 0;
    bool claiming_ = false;
};

}  // namespace game

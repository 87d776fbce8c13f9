#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"
#include "board/progression/IEndGameTournament.h"
#include "board/progression/ProgressionConfigs.h"
#include "flow/launchpad/IEndGamePlay.h"
#include "flow/launchpad/ILaunchpadStep.h"
#include "platform/json/Records.h"
#include "platform/time/DateTime.h"
#include "social/leaderboard/Leaderboard.h"
#include "social/leaderboard/TournamentManager.h"

namespace game {

class EndGameMainButton;
class EndGameLeaderBoardMainButton;
class EndGameInfoPanel;
class EndGameLeaderBoardPanelController;
class EndGameRewardPanelController;
class EndGameKeepPlayingPanel;
class EndGameForceUpdatePanel;
class EndGameNewLevelsPanel;

/// A player's place on a board: equal scores share one.
struct BoardPlayerRank {
    int rank = 0;
    BoardPlayer boardPlayer;
};

/// A claim that was sent and not yet acknowledged, with what it pays: a claim whose answer was lost is sent again with
/// its id, which the backend acknowledges again, so that a kill at any moment neither loses nor repeats the payment.
struct EndGamePendingClaim {
    int tournamentId = 0;
    int scheduleId = 0;
    int64_t requestId = 0;
    int rank = 0;
    int reward = 0;
    JSON_FIELDS(tournamentId, scheduleId, requestId, rank, reward)
};

/// The tournament for players who have finished every level: after the new levels that follow the main order the
/// player joins a backend tournament in which each won level earns trophies, and when it is over the best three
/// places win coins.
class EndGameLeaderboardController : public Component,
                                     public ILaunchpadStep,
                                     public IEndGameTournament,
                                     public IEndGamePlay {
public:
    void OnCreate() override;
    void Start() override;
    Routine WaitForCompleted() override;

    /// A joined tournament runs and the player is past the first level.
    bool IsEndGameLeaderBoardActive() const override;
    /// A joined tournament runs: what the player buys and plays counts as end game.
    bool IsEndGame() const;
    /// Whether the player may join now.
    bool CheckEndGame() const override;
    /// Whether the player is among the new levels that follow the main order.
    bool CheckNewLevels() const override;
    /// Whether the next of those levels is missing from this version.
    bool CheckForceUpdate() const override;
    /// Whether the join button belongs on the home screen.
    bool CheckMainButtonActive() const;
    /// The new levels left before the player may join.
    int GetRemainingLevelCount() const;
    /// The stored end-game level at the last join, which a player who is not allowed to join again waits to pass.
    int LastJoinLevel() const;

    /// The joined tournament, or none.
    Tournament* EndGameTournament() const;
    /// The finished edition waiting for its claim, or none.
    std::optional<TournamentResult> FinishedTournament() const;

    void JoinEndGameTournament(Action onSuccess, Action onFailed);
    /// Claims the finished edition. The coins of a place are granted when the backend acknowledges the claim.
    void FinishTournament();
    /// Ranks a board into `PlayerListRank`: highest score first, equal scores share a place, places have no gaps,
    /// and within a place the player comes first.
    void UpdateRankList(const std::vector<BoardPlayer>& players);
    /// The player's place in `PlayerListRank`, or -1 when absent.
    int GetRank() const;
    /// The player's score in the joined tournament, 0 without one.
    void GetScore(std::function<void(int)> response);
    /// Coins for a place from 1 to 3, else 0.
    int RewardForRank(int rank) const;
    /// Trophies for a won level of that difficulty.
    int TrophiesFor(LevelDifficulty difficulty) const;
    /// The end game's cycle number of that moment: a new cycle begins every two weeks.
    static int CycleNumber(DateTime utcNow);

    void CheckTournamentOpen(std::function<void(bool isOpen)> answer) override;

    void OpenInfoPanel() override;
    void CloseInfoPanel();
    void OpenEndGameLeaderBoardPanel();
    void CloseEndGameLeaderBoardPanel();
    void OpenEndGameRewardPanel();
    void CloseEndGameRewardPanel();
    void OpenKeepPlayingPanel();
    void OpenForceUpdatePanel() override;
    void OpenNewLevelsPanel();
    Ref<Object> EndGameRewardPanelObj() const;

    /// The end game's record, as the progression reads it.
    BaseProgressionConfigEndGame& Progression() const;
    bool AllLaunchpadStepsCompleted() const { return allLaunchpadStepsCompleted_; }

    int tournamentId = 0;
    int endGameTournamentCount = 0;
    std::vector<BoardPlayer> PlayerList;
    std::vector<BoardPlayerRank> PlayerListRank;

    Ref<EndGameMainButton> mainButton;
    Ref<EndGameLeaderBoardMainButton> leaderBoardButton;
    /// The home screen's look while the player's tournament runs.
    Ref<Object> backgroundPanel;
    Ref<EndGameInfoPanel> infoPanel;
    Ref<EndGameLeaderBoardPanelController> leaderBoardPanel;
    Ref<EndGameRewardPanelController> rewardPanel;
    Ref<EndGameKeepPlayingPanel> keepPlayingPanel;
    Ref<EndGameForceUpdatePanel> forceUpdatePanel;
    Ref<EndGameNewLevelsPanel> newLevelsPanel;

private:
    void OnSocialInitialize();
    Routine SetUpTournament();
    void Initialize();
    void FinishedCheck();
    void CheckStatus();
    void ChangeSection(bool value, bool isFinishedCheck);
    void OnLevelFinished(bool isWin);
    void SetButtonsInteractable(bool interactable);
    void HideButtons();
    void SendClaim(const TournamentResult& result, const EndGamePendingClaim& claim);
    void PayPlace(int rank, int amount);

    int addedTrophies_ = 0;
    bool allLaunchpadStepsCompleted_ = false;
    bool onLaunchpad_ = false;
    bool fullScreenEventOpened_ = false;
    bool socialStarted_ = false;
    /// A claim is on its way: one at a time.
    bool claiming_ = false;
    RoutineHandle waitForHome_;
};

}  // namespace game

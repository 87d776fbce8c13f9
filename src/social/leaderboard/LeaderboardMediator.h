#pragma once

#include "Prelude.h"
#include "flow/launchpad/ILaunchpadStep.h"
#include "platform/time/DateTime.h"
#include "social/leaderboard/ILeaderboardMediator.h"
#include "social/leaderboard/Leaderboard.h"

namespace game {

struct LeaderboardConfig;
struct WeeklyLeaderboardConfig;
class Tournament;
class LeaderboardPage;
class WeeklyLeaderBoardController;

class LeaderboardMediator;

/// Builds the leaderboard screen, hidden: the players page, and the weekly page with its tab.
void BuildLeaderboardPage(Ref<LeaderboardMediator> mediator);

/// Starts the social client when leaderboards are on, keeps the player's board score in step with each won level
/// (the level reached on the all-time board, one more win on the monthly board, queued until the backend has
/// acknowledged it), joins each weekly edition from its start level, points the player to an edition that has ended,
/// and stands behind the leaderboard tab.
class LeaderboardMediator : public Component, public ILaunchpadStep, public ILeaderboardMediator {
public:
    void OnCreate() override;
    void Start() override;
    /// When the weekly tournament is offered: after the reward panels, the weekly edition is checked, and the tab is
    /// pointed to until the weekly page has shown its rules.
    Routine WaitForCompleted() override;
    bool IsTutorialRunning() const { return isTutorial_; }

    /// Opens the screen on its chosen page.
    void ShowLeaderboard() override;
    void HideLeaderboardFromLaunchpad(bool init) override;

    /// Sets the all-time score; nothing when that board is off or developer tools are on.
    void SetScore(int value);
    /// Sends the own score again.
    void RefreshScore();
    /// The premium pass was bought or has ended: the player's record goes up with that status, unless a save of the
    /// whole record in the same frame carried it already, and the own score again.
    void SetPremiumActive(bool active);
    /// Sends the player's record: the avatar id as the picture, premium as the status, the frame as the badge.
    /// Answers false, sending nothing, while leaderboards are off or the social client has not started. A refusal
    /// calls `onFailed`; no answer calls `onError`.
    bool UpdatePlayer(const std::string& name, int avatarID, bool premium, int frameID, Action onSuccess,
                      Action onFailed, Action onError);

    bool IsLeaderBoardActive() const { return isLeaderBoardActive_; }
    bool IsInitialized() const { return initialized_; }
    /// The board of the players page; none before the social client has started.
    Leaderboard* GetLeaderboard() { return leaderboard_.get(); }
    /// The weekly tournament's current edition, or none.
    Tournament* WeeklyTournament() const;
    /// Whether an edition of the weekly tournament has ended and waits to be settled.
    bool IsFinishedWeeklyTournament() const;
    /// The monthly board's wins that wait for the backend, under "OfflineScores_Leaderboard_" and the board id.
    static std::string OfflineScoresKey(int boardId);

    Ref<LeaderboardPage> page;
    Ref<WeeklyLeaderBoardController> weeklyPage;

private:
    /// Starts the social client, unless it has started or is starting; a failure tries again after a wait that
    /// grows with each failure.
    void StartSocial();
    /// Fetches the board's own entry and period, unless they are known or on their way.
    void InitBoard();
    int BoardId() const;
    /// Sends again the player's record whose save got no answer.
    void SendUnsentPlayer();
    void OnSocialInitialize();
    /// Sends the player's record as the backend has it with that premium status, when the status differs from the
    /// one last sent; answers whether it went.
    bool SendStatus(int status);
    /// Until the player saves a profile, it is the backend's player: its name, picture and badge.
    void StoreFirstProfile();
    /// The stored profile as the backend's record, with the premium status, and the frame while frames are on.
    Player StoredPlayer() const;
    /// The backend's record, as last heard, is not the stored profile.
    bool StoredProfileDiffers() const;
    /// Sends the stored profile when the backend's record is not it; a refusal takes the backend's record back.
    void SendStoredProfile();
    void OnLeaderboardInitialize();
    /// Sets the monthly countdown to the board's reset; false without the monthly board.
    bool StartCountdown();
    DateTime BoardEnd() const;
    /// The countdown to the monthly board's reset; a reset that has passed refreshes the board.
    void SetMonthlyRemainingTime();
    /// The countdown reached the reset while the screen was open.
    void OnTimeFinished();
    /// A new board of the same id, for the period that has begun.
    void RefreshMonthlyLeaderboard();
    /// Keeps the board's answers to their end and fetches the board anew.
    void RetireBoard();
    /// "Try again" on a players page without a board: starts over from what is missing.
    void RetryBoard();
    /// "Try again" on a weekly page without the tournaments: starts the social client again.
    void RetryWeekly();
    /// The social client's start or the board's fetch is on its way.
    bool Connecting() const { return socialStarting_ || boardStarting_; }
    void OnTournamentsUpdated();
    void OnLevelFinished(bool isWin);
    void AddMonthlyWin();
    void SyncOfflineScores();
    bool IsMonthly() const;
    bool IsWeeklyOffered() const;
    /// Points the screen to an ended edition, or joins the running one.
    void CheckWeeklyTournament();
    /// Points to the leaderboard tab over the overlay until the screen opens.
    void StartTutorial();
    void IsFinishedWeeklyLeaderboardTournament();

    void SetWeeklyUI();
    void ChangePage();
    void OnClickWeeklyButton();
    void OnClickPlayersButton();
    void LoadPlayers();
    int CalculateLeaderboardCount() const;
    /// The player's place among the world records last received; 1 when they hold no such row.
    int GetGlobalRank() const;

    bool isLeaderBoardActive_ = false;
    std::shared_ptr<LeaderboardConfig> config_;
    std::shared_ptr<WeeklyLeaderboardConfig> weekly_;
    std::unique_ptr<Leaderboard> leaderboard_;
    /// The world records of the board as last received.
    std::vector<BoardPlayer> worldRecords_;
    /// Boards of ended periods, kept while answers to their requests may still come.
    std::vector<std::unique_ptr<Leaderboard>> retired_;
    /// The end of the monthly period was handled once while the screen was open.
    bool oneTimeFinishCheck_ = false;
    bool isTutorial_ = false;
    /// The reset, in Unix seconds, of the last board that was refreshed for having passed it.
    int64_t refreshedEnd_ = -1;
    /// Asks again for a board that answered a period that has ended.
    RoutineHandle refreshAgain_;
    bool initialized_ = false;
    bool isOnWeekly_ = false;
    /// A send of the queued monthly wins is on its way.
    bool syncing_ = false;
    /// The board's own entry and period are on their way.
    bool boardStarting_ = false;
    bool socialStarting_ = false;
    int failedStarts_ = 0;
    RoutineHandle startRetry_;
    /// The players page's board could not be had; the next poll asks again.
    bool playersFailed_ = false;
    std::optional<Player> unsentPlayer_;
    /// The stored profile was compared with the backend's record at the board's first start in this run.
    bool profileSent_ = false;
    bool savingPlayer_ = false;
    /// The premium status of the last record sent; none before any.
    std::optional<int> sentStatus_;
};

}  // namespace game

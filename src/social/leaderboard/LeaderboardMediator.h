#pragma once

#include "Prelude.h"
#include "flow/launchpad/ILaunchpadStep.h"
#include "social/leaderboard/ILeaderboardMediator.h"
#include "social/leaderboard/Leaderboard.h"

namespace game {

struct LeaderboardConfig;
struct WeeklyLeaderboardConfig;
class Tournament;
class LeaderboardPage;

/// Builds the players page of the leaderboard tab, hidden.
Ref<LeaderboardPage> BuildLeaderboardPage();

/// Starts the social client when leaderboards are on, keeps the player's board score in step with each won level
/// (the level reached on the all-time board, one more win on the monthly board) and stands behind the leaderboard
/// tab.
class LeaderboardMediator : public Component, public ILaunchpadStep, public ILeaderboardMediator {
public:
    void OnCreate() override;
    void Start() override;
    Routine WaitForCompleted() override { co_return; }

    /// Opens the players page with the board as it comes.
    void ShowLeaderboard() override;
    void HideLeaderboardFromLaunchpad(bool init) override;

    /// Sets the all-time score; nothing when that board is off or developer tools are on.
    void SetScore(int value);
    /// Sends the own score again.
    void RefreshScore();
    /// Sends the player's record: the avatar id as the picture, premium as the status, the frame as the badge.
    /// Answers false, sending nothing, while leaderboards are off or the social client has not started. A refusal
    /// calls `onFailed`; no answer calls `onError`.
    bool UpdatePlayer(const std::string& name, int avatarID, bool premium, int frameID, Action onSuccess,
                      Action onFailed, Action onError);

    bool IsLeaderBoardActive() const { return isLeaderBoardActive_; }
    bool IsInitialized() const { return initialized_; }
    /// The board of the players page; none before the social client has started.
    Leaderboard* GetLeaderboard() { return leaderboard_ ? &*leaderboard_ : nullptr; }

private:
    void OnSocialInitialize();
    /// Until the player saves a profile, it is the backend's player: its name, picture and badge.
    void StoreFirstProfile();
    void OnLeaderboardInitialize();
    void OnLevelFinished(bool isWin);
    bool IsMonthly() const;
    /// Joins the weekly edition once the player has reached its level and has not joined yet.
    void CheckWeeklyTournament();

public:
    /// The weekly tournament's current edition, or none.
    Tournament* WeeklyTournament() const;

private:
public:
    Ref<LeaderboardPage> page;

private:
    bool isLeaderBoardActive_ = false;
    std::shared_ptr<LeaderboardConfig> config_;
    std::shared_ptr<WeeklyLeaderboardConfig> weekly_;
    std::optional<Leaderboard> leaderboard_;
    bool initialized_ = false;
};

}  // namespace game

#include "social/leaderboard/LeaderboardMediator.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/OrvantheLog.h"
#include "devtools/DeveloperGate.h"
#include "social/backend/Social.h"
#include "social/leaderboard/LeaderboardConfig.h"

namespace game {
namespace {

void LogError(const std::string& error) {
    OrvantheLog::LogError("Leaderboard", error);
}

int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

}  // namespace

void LeaderboardMediator::OnCreate() {
    ServiceLocator::Add<LeaderboardMediator>(this);
    isLeaderBoardActive_ = RemoteValues::IsLeaderBoardActive();
    config_ = RemoteValues::LeaderboardConfig();
}

void LeaderboardMediator::Start() {
    if (!isLeaderBoardActive_) return;
    Hub().OnLevelFinished.Add(this, &LeaderboardMediator::OnLevelFinished);
    Social::Init(this, [this] { OnSocialInitialize(); }, [](const std::string& error) { LogError(error); });
}

bool LeaderboardMediator::IsMonthly() const {
    return config_->MonthlyTournamentConfig.IsActive;
}

void LeaderboardMediator::OnSocialInitialize() {
    initialized_ = true;
    const int boardId =
        IsMonthly() ? config_->MonthlyTournamentConfig.TournamentId : config_->GlobalTournamentConfig.TournamentId;
    leaderboard_.emplace(boardId);
    leaderboard_->Init(this, [this] { OnLeaderboardInitialize(); }, LogError);
}

void LeaderboardMediator::OnLeaderboardInitialize() {
    OrvantheLog::Log("Leaderboard", "Leaderboard Initialized!");
    if (config_->GlobalTournamentConfig.IsActive) SetScore(CurrentLevel());
}

void LeaderboardMediator::SetScore(int value) {
    if (SpecialUtils::IsDevEnabled() || !config_->GlobalTournamentConfig.IsActive || !leaderboard_) return;
    leaderboard_->SetScore(this, value, {}, LogError);
}

void LeaderboardMediator::RefreshScore() {
    if (!isLeaderBoardActive_ || !leaderboard_) return;
    if (const auto own = leaderboard_->GetBoardPlayer()) SetScore(own->score);
}

void LeaderboardMediator::OnLevelFinished(bool isWin) {
    if (!isWin || SpecialUtils::IsDevEnabled() || !leaderboard_) return;
    const auto own = leaderboard_->GetBoardPlayer();
    if (!own) return;
    if (IsMonthly()) {
        leaderboard_->AddScore(this, 1, {}, LogError);
    } else {
        leaderboard_->SetScore(this, own->score + 1, {}, LogError);
    }
}

}  // namespace game

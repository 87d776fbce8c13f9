#include "social/leaderboard/LeaderboardMediator.h"

#include <charconv>

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/OrvantheLog.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/storage/StoredValue.h"
#include "devtools/DeveloperGate.h"
#include "social/backend/Social.h"
#include "social/leaderboard/LeaderboardConfig.h"
#include "social/leaderboard/LeaderboardPage.h"
#include "social/leaderboard/TournamentManager.h"
#include "social/leaderboard/WeeklyLeaderboardConfig.h"

namespace game {
namespace {

void LogError(const std::string& error) {
    OrvantheLog::LogError("Leaderboard", error);
}

/// A player whose backend record has no avatar gets one of these at random.
constexpr int kFirstAvatars = 3;

int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

}  // namespace

void LeaderboardMediator::OnCreate() {
    isLeaderBoardActive_ = RemoteValues::IsLeaderBoardActive();
    config_ = RemoteValues::LeaderboardConfig();
    weekly_ = RemoteValues::WeeklyLeaderboardConfig();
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
    StoreFirstProfile();
    const int boardId =
        IsMonthly() ? config_->MonthlyTournamentConfig.TournamentId : config_->GlobalTournamentConfig.TournamentId;
    leaderboard_.emplace(boardId);
    leaderboard_->Init(this, [this] { OnLeaderboardInitialize(); }, LogError);
    TournamentManager::Init([this] {
        CheckWeeklyTournament();
        TournamentManager::OnTournamentsUpdated().Add(this, &LeaderboardMediator::CheckWeeklyTournament);
    });
}

Tournament* LeaderboardMediator::WeeklyTournament() const {
    return TournamentManager::IsInitialized() ? TournamentManager::GetTournamentById(weekly_->WeeklyTournamentId)
                                              : nullptr;
}

void LeaderboardMediator::CheckWeeklyTournament() {
    if (!weekly_->IsActive || CurrentLevel() < weekly_->WeeklyTournamentStartLevel) return;
    Tournament* tournament = WeeklyTournament();
    if (!tournament || tournament->HasJoined || !tournament->IsRunning()) return;
    tournament->Join({}, LogError, 0);
}

void LeaderboardMediator::OnLeaderboardInitialize() {
    OrvantheLog::Log("Leaderboard", "Leaderboard Initialized!");
    if (config_->GlobalTournamentConfig.IsActive) SetScore(CurrentLevel());
}

void LeaderboardMediator::ShowLeaderboard() {
    if (!page) return;
    page->SceneObject()->SetActive(true);
    page->title->SetText(IsMonthly() ? "Monthly" : "Players");
    page->scoreLabel->SetText(IsMonthly() ? "Score" : "Level");
    if (!leaderboard_) return;
    leaderboard_->GetLeaderboard(
        this,
        [this](const LeaderboardContainer& board) {
            const auto own = leaderboard_->GetBoardPlayer();
            page->SetBoard(board, Social::GetPlayer().socialId, own.value_or(BoardPlayer()));
        },
        LogError);
}

void LeaderboardMediator::HideLeaderboardFromLaunchpad(bool /*init*/) {
    if (page) page->SceneObject()->SetActive(false);
}

void LeaderboardMediator::SetScore(int value) {
    if (SpecialUtils::IsDevEnabled() || !config_->GlobalTournamentConfig.IsActive || !leaderboard_) return;
    leaderboard_->SetScore(this, value, {}, LogError);
}

void LeaderboardMediator::RefreshScore() {
    if (!isLeaderBoardActive_ || !leaderboard_) return;
    if (const auto own = leaderboard_->GetBoardPlayer()) SetScore(own->score);
}

void LeaderboardMediator::StoreFirstProfile() {
    if (ReadStoredRecord<ProfileData>("profile_data")) return;
    const Player player = Social::GetPlayer();
    const std::string& picture = player.profilePicture;
    int avatar = 0;
    const auto [end, error] = std::from_chars(picture.data(), picture.data() + picture.size(), avatar);
    if (picture.empty() || error != std::errc() || end != picture.data() + picture.size()) {
        avatar = Random::Looks().Range(0, kFirstAvatars);
    }
    PlayerPrefsManager::SetProfileData({player.playerName, avatar, player.badge});
    Hub().OnProfileImageChanged.Raise();
}

bool LeaderboardMediator::UpdatePlayer(const std::string& name, int avatarID, bool premium, int frameID,
                                       Action onSuccess, Action onFailed, Action onError) {
    if (!isLeaderBoardActive_ || !initialized_) return false;
    Player player = Social::GetPlayer();
    player.playerName = name;
    player.profilePicture = std::to_string(avatarID);
    player.status = premium ? 1 : 0;
    player.badge = frameID;
    Social::UpdatePlayer(
        this, player, std::move(onSuccess),
        [onFailed](const std::string& error) {
            LogError(error);
            Call(onFailed);
        },
        [onError](const std::string& error) {
            LogError(error);
            Call(onError);
        });
    return true;
}

void LeaderboardMediator::OnLevelFinished(bool isWin) {
    if (!isWin || SpecialUtils::IsDevEnabled()) return;
    if (const auto own = leaderboard_ ? leaderboard_->GetBoardPlayer() : std::nullopt) {
        if (IsMonthly()) {
            leaderboard_->AddScore(this, 1, {}, LogError);
        } else {
            leaderboard_->SetScore(this, own->score + 1, {}, LogError);
        }
    }
    if (Tournament* tournament = weekly_->IsActive ? WeeklyTournament() : nullptr; tournament && tournament->HasJoined)
        tournament->AddScore(1, {}, LogError);
}

}  // namespace game

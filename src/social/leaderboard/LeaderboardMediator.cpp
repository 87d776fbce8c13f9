#include "social/leaderboard/LeaderboardMediator.h"

#include <charconv>

#include "aids/tutorials/TutorialPanel.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/IPremiumPass.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/RealSeconds.h"
#include "core/run/Run.h"
#include "core/sdk/OrvantheLog.h"
#include "core/storage/StoredValue.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "flow/navbar/NavbarButton.h"
#include "flow/navbar/NavbarMediator.h"
#include "flow/rewards/RewardPanel.h"
#include "social/backend/Social.h"
#include "social/backend/SocialOps.h"
#include "social/leaderboard/CountryNames.h"
#include "social/leaderboard/LeaderboardConfig.h"
#include "social/leaderboard/LeaderboardPage.h"
#include "social/leaderboard/LeaderboardPrefs.h"
#include "social/leaderboard/TournamentManager.h"
#include "social/leaderboard/WeeklyLeaderBoardController.h"
#include "social/leaderboard/WeeklyLeaderboardConfig.h"
#include "social/profile/ProfileFrames.h"
#include "social/profile/ProfilePrefs.h"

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

Ref<NavbarMediator> Navbar() {
    return Service<NavbarMediator>();
}

/// The monthly wins that wait for the backend's acknowledgement, with the end of the period that they belong to.
struct OfflineBoardScore {
    int Score = 0;
    /// Unix seconds of the board's reset when the wins were queued: wins of a period that has ended are dropped.
    int64_t Next = 0;
    /// The request id of the send that carries the first `Sent` of the wins, kept until it is answered: a send that
    /// goes unanswered may still have been applied, so those wins go out again with that id, and never with
    /// another. 0 while none is on its way (or in a queue of an older version).
    int64_t RequestId = 0;
    int Sent = 0;
    JSON_FIELDS(Score, Next, RequestId, Sent)
};

std::optional<OfflineBoardScore> LoadOffline(const std::string& key) {
    const std::string text = ReadStored(key, std::string());
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<OfflineBoardScore>(text);
    } catch (const JsonError& error) {
        OrvantheLog::LogError("TournamentDataStoreInternalJson", error.what());
        return std::nullopt;
    }
}

/// The most wins that one increment may carry.
constexpr int kMostWinsAtOnce = 1000;

/// Real seconds before the social client's start is tried again after the first failure; each later failure
/// doubles the wait, up to the longest.
constexpr double kFirstStartRetrySeconds = 2;
constexpr double kLongestStartRetrySeconds = 30;

/// Real seconds before a board that answered an ended period is asked again.
constexpr double kRefreshAgainSeconds = 2;

}  // namespace

std::string LeaderboardMediator::OfflineScoresKey(int boardId) {
    return fmt::format("OfflineScores_Leaderboard_{}", boardId);
}

void LeaderboardMediator::OnCreate() {
    isLeaderBoardActive_ = RemoteValues::IsLeaderBoardActive();
    config_ = RemoteValues::LeaderboardConfig();
    weekly_ = RemoteValues::WeeklyLeaderboardConfig();
}

void LeaderboardMediator::Start() {
    if (!isLeaderBoardActive_) return;
    weeklyPage->config = weekly_;
    SetWeeklyUI();
    page->weeklyTab->onClick.Add(this, &LeaderboardMediator::OnClickWeeklyButton);
    page->playersTab->onClick.Add(this, &LeaderboardMediator::OnClickPlayersButton);
    Hub().OnLevelFinished.Add(this, &LeaderboardMediator::OnLevelFinished);
    page->retryButton->onClick.Add(this, &LeaderboardMediator::RetryBoard);
    weeklyPage->retryButton->onClick.Add(this, &LeaderboardMediator::RetryWeekly);
    StartSocial();
    page->title->SetText(IsMonthly() ? "Monthly" : "Players");
    page->scoreLabel->SetText(IsMonthly() ? "Score" : "Level");
    ChangePage();
}

bool LeaderboardMediator::IsMonthly() const {
    return config_->MonthlyTournamentConfig.IsActive;
}

bool LeaderboardMediator::IsWeeklyOffered() const {
    return weekly_->IsActive && CurrentLevel() >= weekly_->WeeklyTournamentStartLevel;
}

void LeaderboardMediator::StartSocial() {
    if (initialized_ || socialStarting_) return;
    socialStarting_ = true;
    Social::Init(
        this,
        [this] {
            socialStarting_ = false;
            startRetry_.Stop();
            OnSocialInitialize();
        },
        [this](const std::string& error) {
            socialStarting_ = false;
            LogError(error);
            page->ShowWaiting(false);
            if (!weeklyPage->IsInitialized()) weeklyPage->ShowUnreachable(true);
            // A first start without the backend knows no player yet: it tries again, sooner at a visit home.
            const double wait =
                std::min(kLongestStartRetrySeconds, kFirstStartRetrySeconds * (1 << std::min(failedStarts_++, 8)));
            startRetry_.Stop();
            startRetry_ = StartRoutine([](Ref<LeaderboardMediator> self, double seconds) -> Routine {
                co_await RealSeconds(seconds);
                if (self) self->StartSocial();
            }(this, wait));
        });
}

void LeaderboardMediator::InitBoard() {
    if (!leaderboard_ || leaderboard_->IsInitialized() || std::exchange(boardStarting_, true)) return;
    leaderboard_->Init(
        this,
        [this] {
            boardStarting_ = false;
            OnLeaderboardInitialize();
        },
        [this](const std::string& error) {
            boardStarting_ = false;
            LogError(error);
            page->ShowWaiting(false);
        });
}

int LeaderboardMediator::BoardId() const {
    return IsMonthly() ? config_->MonthlyTournamentConfig.TournamentId : config_->GlobalTournamentConfig.TournamentId;
}

void LeaderboardMediator::RetryBoard() {
    if (Connecting()) return;
    page->ShowWaiting(true);
    if (!initialized_) return StartSocial();
    if (!leaderboard_->IsInitialized()) return InitBoard();
    LoadPlayers();
}

void LeaderboardMediator::RetryWeekly() {
    weeklyPage->ShowUnreachable(false);
    StartSocial();
}

void LeaderboardMediator::OnSocialInitialize() {
    initialized_ = true;
    StoreFirstProfile();
    // A pass that was bought or ended while the backend could not hear of it; a stored profile that the backend
    // lacks carries the status with it when the board starts.
    if (!StoredProfileDiffers()) SendStatus(Service<IPremiumPass>()->IsPremiumActive() ? 1 : 0);
    leaderboard_ = std::make_unique<Leaderboard>(BoardId());
    InitBoard();
    TournamentManager::Init([this] {
        weeklyPage->Initialize(this);
        weeklyPage->SettlePendingClaim();
        CheckWeeklyTournament();
        TournamentManager::OnTournamentsUpdated().Add(this, &LeaderboardMediator::OnTournamentsUpdated);
    });
}

Tournament* LeaderboardMediator::WeeklyTournament() const {
    return TournamentManager::IsInitialized() ? TournamentManager::GetTournamentById(weekly_->WeeklyTournamentId)
                                              : nullptr;
}

bool LeaderboardMediator::IsFinishedWeeklyTournament() const {
    return TournamentManager::IsInitialized() &&
           TournamentManager::GetTournamentResultById(weekly_->WeeklyTournamentId) != nullptr;
}

void LeaderboardMediator::OnTournamentsUpdated() {
    IsFinishedWeeklyLeaderboardTournament();
    // A new edition that began since the last check is joined at once, as the home screen's turn would.
    if (IsWeeklyOffered() && weeklyPage->IsInitialized() && !IsFinishedWeeklyTournament()) CheckWeeklyTournament();
    // A poll is the moment to try the backend again with what waits for it.
    InitBoard();
    SyncOfflineScores();
    SendUnsentPlayer();
    if (std::exchange(playersFailed_, false) && page->SceneObject()->IsActive()) LoadPlayers();
}

void LeaderboardMediator::CheckWeeklyTournament() {
    if (!initialized_ || !IsWeeklyOffered()) return;
    if (!weeklyPage->IsInitialized()) weeklyPage->Initialize(this);
    if (IsFinishedWeeklyTournament()) {
        isOnWeekly_ = true;
        ChangePage();
        Navbar()->SetIndicatorLeaderBoardButton(NavbarButtonType::LeaderBoard, true);
        return;
    }
    Tournament* tournament = WeeklyTournament();
    if (tournament && !tournament->HasJoined && tournament->IsRunning()) weeklyPage->JoinWeeklyTournament({}, {});
}

void LeaderboardMediator::IsFinishedWeeklyLeaderboardTournament() {
    if (!IsWeeklyOffered() || !IsFinishedWeeklyTournament() || !weeklyPage->IsInitialized()) return;
    const bool screenOpen = page->SceneObject()->IsActive();
    if (screenOpen && isOnWeekly_) {
        if (!weeklyPage->ShowsResult()) weeklyPage->SetData();
        return;
    }
    if (!screenOpen) {
        isOnWeekly_ = true;
        ChangePage();
    }
    Navbar()->SetIndicatorLeaderBoardButton(NavbarButtonType::LeaderBoard, true);
}

Routine LeaderboardMediator::WaitForCompleted() {
    // Each visit home tries the backend again when the social client could not start.
    if (isLeaderBoardActive_) StartSocial();
    if (isLeaderBoardActive_ && IsWeeklyOffered()) {
        const auto rewards = Service<RewardPanel>();
        co_await Until([rewards] { return rewards->IsFinished(); });
        CheckWeeklyTournament();
        // Until the weekly page has shown its rules, each turn points to the tab.
        if (!LeaderboardPrefs::GetWeeklyLeaderboardTutorialShown()) {
            StartTutorial();
            co_await Until([this] { return !isTutorial_; });
        }
    }
    co_await NextFrame();
}

void LeaderboardMediator::StartTutorial() {
    isTutorial_ = true;
    const Ref<NavbarButton> tab = Navbar()->GetCurrentNavbarButton(NavbarButtonType::LeaderBoard);
    if (!tab) {
        LeaderboardPrefs::SetWeeklyLeaderboardTutorialShown(true);
        isTutorial_ = false;
        return;
    }
    const Ref<LeaderboardMediator> self = this;
    // The tab is lifted above the overlay. The bar takes no tab taps while the home screen's turns run, so the
    // tutorial hears the tap itself and opens the screen.
    const auto tapped = std::make_shared<bool>(false);
    const Ref<ui::Button> button = tab->button;
    button->onClick.Add(this, [tapped] { *tapped = true; });
    Tutorial tutorial;
    tutorial.TutorialStepDatas = {{.TutorialObjects = {tab->SceneObject()},
                                   .NextStepCondition = [tapped] { return *tapped; },
                                   .OnStepComplete =
                                       [self, button] {
                                           if (!self) return;
                                           if (button) button->onClick.RemoveAll(self);
                                           Navbar()->ShowLeaderBoard();
                                       },
                                   .ArrowTarget = tab->icon->SceneObject(),
                                   .ArrowOffset = {0, 170},
                                   .ArrowRotation = 0}};
    tutorial.OnTutorialComplete = [self] {
        if (self) self->isTutorial_ = false;
    };
    Service<TutorialPanel>()->ShowUITutorial(std::move(tutorial));
}

void LeaderboardMediator::OnLeaderboardInitialize() {
    OrvantheLog::Log("Leaderboard", "Leaderboard Initialized!");
    if (!std::exchange(profileSent_, true)) SendStoredProfile();
    if (config_->GlobalTournamentConfig.IsActive) SetScore(CurrentLevel());
    if (IsMonthly()) {
        // The period's bookkeeping: "finished" for a period that has ended since it was last seen, "started" for
        // the one that runs now.
        const auto track = Service<ITrackAPI>();
        const DateTime end = DateTime::FromUnixMilliseconds(leaderboard_->GetNextUnixSeconds() * 1000);
        const DateTime now = TamsikTime::Instance()->NowTime(false);
        const DateTime stored = LeaderboardPrefs::GetEndDateMonthlyLeaderboard();
        const std::string boardId = fmt::format("{}", leaderboard_->Id());
        // A backend whose clock is behind the device's answers the ended period for a while: its end is
        // handled once the answer has moved on.
        if (stored == DateTime::MinValue() || (stored < now && end > stored)) {
            if (stored != DateTime::MinValue()) {
                track->TrackMonthlyLeaderboardFinished(
                    boardId, stored.AddMonths(-1).ToString(), stored.ToString(), CurrentLevel(),
                    LeaderboardPrefs::GetMonthlyLeaderboardLevelPlayed(stored.ToString()), CalculateLeaderboardCount(),
                    GetGlobalRank());
            }
            LeaderboardPrefs::SetEndDateMonthlyLeaderboard(end);
            const TimeSpan left = end - now;
            track->TrackMonthlyLeaderboardStarted(
                boardId, end.AddMonths(-1).ToString(), end.ToString(),
                fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()), CurrentLevel(),
                CalculateLeaderboardCount());
        }
    }
    SyncOfflineScores();
    const auto own = leaderboard_->GetBoardPlayer();
    page->SetCountry(ConvertCountryCodeToName(own ? own->country : ""));
    StartCountdown();
    // A page that waits for the board shows it now; otherwise the board is only kept for the player's place.
    if (page->SceneObject()->IsActive()) {
        LoadPlayers();
    } else {
        leaderboard_->GetLeaderboard(
            this, [this](const LeaderboardContainer& board) { worldRecords_ = board.global.records; }, LogError);
    }
}

int LeaderboardMediator::GetGlobalRank() const {
    const auto own = leaderboard_ ? leaderboard_->GetBoardPlayer() : std::nullopt;
    for (int i = std::ssize(worldRecords_) - 1; own && i >= 0; --i)
        if (worldRecords_[i].socialId == own->socialId) return i + 1;
    return 1;
}

bool LeaderboardMediator::StartCountdown() {
    if (!IsMonthly() || !leaderboard_ || !leaderboard_->IsInitialized()) return false;
    const Ref<RemainingTimeText> countdown = page->monthlyRemainingTime;
    page->monthlyTimer->SetActive(true);
    countdown->Initialize(false);
    countdown->SetEndTime("monthly_leaderboard_time", BoardEnd(), [this] { OnTimeFinished(); });
    return true;
}

DateTime LeaderboardMediator::BoardEnd() const {
    return DateTime::FromUnixMilliseconds(leaderboard_->GetNextUnixSeconds() * 1000);
}

void LeaderboardMediator::SetMonthlyRemainingTime() {
    if (StartCountdown() && BoardEnd() < TamsikTime::Instance()->NowTime(false)) RefreshMonthlyLeaderboard();
}

void LeaderboardMediator::OnTimeFinished() {
    if (!page->SceneObject()->IsActive()) return;
    page->monthlyRemainingTime->SetText("FINISHED");
    if (!IsMonthly() || oneTimeFinishCheck_) return;
    // The backend starts the new period at the reset: a moment later the board is asked for again.
    Run::After(3, [self = Ref<LeaderboardMediator>(this)] {
        if (!self || !self->page->SceneObject()->IsActive() || self->isOnWeekly_ || !self->page->IsOnWorld()) return;
        self->oneTimeFinishCheck_ = true;
        self->RefreshMonthlyLeaderboard();
    });
}

void LeaderboardMediator::RefreshMonthlyLeaderboard() {
    if (Connecting() || !leaderboard_ || !leaderboard_->IsInitialized() || refreshAgain_.IsRunning()) return;
    // A backend that has not begun the new period yet answers the ended one again: it is asked again a moment
    // later, for as long as the page shows the ended period.
    if (refreshedEnd_ == leaderboard_->GetNextUnixSeconds()) {
        refreshAgain_ = StartRoutine([](Ref<LeaderboardMediator> self) -> Routine {
            co_await RealSeconds(kRefreshAgainSeconds);
            if (!self || !self->page->SceneObject()->IsActive() || self->isOnWeekly_) co_return;
            self->RetireBoard();
        }(this));
        return;
    }
    RetireBoard();
}

void LeaderboardMediator::RetireBoard() {
    if (Connecting() || !leaderboard_ || !leaderboard_->IsInitialized()) return;
    refreshedEnd_ = leaderboard_->GetNextUnixSeconds();
    // Answers to the ended board's requests go to it, not to the new one.
    retired_.push_back(std::move(leaderboard_));
    leaderboard_ = std::make_unique<Leaderboard>(BoardId());
    InitBoard();
}

int LeaderboardMediator::CalculateLeaderboardCount() const {
    const DateTime start =
        DateTime::Parse(config_->MonthlyTournamentConfig.FirstMonthlyLeaderboardStartDate, "dd/MM/yyyy HH:mm:ss")
            .value_or(DateTime::MinValue());
    const DateTime end = TamsikTime::Instance()->NowTime(true);
    return (end.Year() - start.Year()) * 12 + end.Month() - start.Month() - (end.Day() < start.Day() ? 1 : 0) + 1;
}

void LeaderboardMediator::SetWeeklyUI() {
    isOnWeekly_ = weekly_->IsActive;
    page->ShowPageTabs(weekly_->IsActive);
}

void LeaderboardMediator::ChangePage() {
    page->ShowPage(isOnWeekly_);
    // The tournaments come with the social client: without it and without a start on its way, they cannot come.
    if (isOnWeekly_ && !weeklyPage->IsInitialized()) weeklyPage->ShowUnreachable(!initialized_ && !socialStarting_);
}

void LeaderboardMediator::OnClickWeeklyButton() {
    Service<ITrackAPI>()->TrackWeeklyLeaderboardOpened("weekly_tab", weekly_->FirstWeeklyLeaderboardStartDate);
    isOnWeekly_ = true;
    ChangePage();
    Service<IHapticAPI>()->PlaySoft();
}

void LeaderboardMediator::OnClickPlayersButton() {
    isOnWeekly_ = false;
    if (IsMonthly()) {
        Service<ITrackAPI>()->TrackMonthlyLeaderboardOpened(CalculateLeaderboardCount(), "players_tab");
    } else {
        Service<ITrackAPI>()->TrackLeaderboardOpened("players_tab");
    }
    ChangePage();
    LoadPlayers();
    Service<IHapticAPI>()->PlaySoft();
}

void LeaderboardMediator::ShowLeaderboard() {
    if (!isLeaderBoardActive_ || !page) return;
    oneTimeFinishCheck_ = false;
    page->SceneObject()->SetActive(true);
    if (weekly_->IsActive && CurrentLevel() < weekly_->WeeklyTournamentStartLevel) {
        isOnWeekly_ = false;
    }
    ChangePage();
    if (RemoteValues::IsShopAnimationActive()) page->PlayTitleEntrance();
    const auto track = Service<ITrackAPI>();
    if (isOnWeekly_) {
        track->TrackWeeklyLeaderboardOpened("main_menu", weekly_->FirstWeeklyLeaderboardStartDate);
    } else if (IsMonthly()) {
        track->TrackMonthlyLeaderboardOpened(CalculateLeaderboardCount(), "main_menu");
    } else {
        track->TrackLeaderboardOpened("main_menu");
    }
    LoadPlayers();
}

void LeaderboardMediator::LoadPlayers() {
    if (isOnWeekly_) return;
    // The first list the player opens leads once to the profile edit panel, where the name and avatar are chosen.
    if (!ProfilePrefs::GetLeaderBoardEditProfileShown() && RemoteValues::LeaderBoardEditProfileForceland()) {
        ProfilePrefs::SetLeaderBoardEditProfileShown(true);
        ProfilePrefs::SetEditProfileShown(true);
        Hub().OnProfileEditPanelOpened.Raise(RemoteValues::EditProfileForcelandOnText());
    }
    if (!leaderboard_ || !leaderboard_->IsInitialized()) {
        // The board comes when the fetch that is on its way ends; without one it cannot be reached now.
        page->ShowWaiting(Connecting());
        return;
    }
    SetMonthlyRemainingTime();
    page->OpenLoading();
    if (Connecting()) return page->ShowWaiting(true);
    leaderboard_->GetLeaderboard(
        this,
        [this](const LeaderboardContainer& board) {
            const auto own = leaderboard_->GetBoardPlayer();
            page->SetCountry(ConvertCountryCodeToName(own ? own->country : ""));
            worldRecords_ = board.global.records;
            page->SetBoard(board, Social::GetPlayer().socialId, own.value_or(BoardPlayer()));
        },
        [this](const std::string& error) {
            LogError(error);
            // The next poll asks again while the page stays open.
            playersFailed_ = true;
            page->ShowWaiting(false);
        });
}

void LeaderboardMediator::HideLeaderboardFromLaunchpad(bool init) {
    if (!page) return;
    if (IsMonthly() && !isOnWeekly_ && !init && page->SceneObject()->IsActiveSelf())
        Service<ITrackAPI>()->TrackMonthlyLeaderboardClosed(CalculateLeaderboardCount());
    page->SceneObject()->SetActive(false);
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
    if (ProfilePrefs::HasProfileData()) return;
    const Player player = Social::GetPlayer();
    const std::string& picture = player.profilePicture;
    int avatar = 0;
    const auto [end, error] = std::from_chars(picture.data(), picture.data() + picture.size(), avatar);
    if (picture.empty() || error != std::errc() || end != picture.data() + picture.size()) {
        avatar = Random::Looks().Range(0, kFirstAvatars);
    }
    ProfilePrefs::SetProfileData({player.playerName, avatar, player.badge});
    Hub().OnProfileImageChanged.Raise();
}

Player LeaderboardMediator::StoredPlayer() const {
    const ProfileData stored = ProfilePrefs::GetProfileData();
    Player player = Social::GetPlayer();
    player.playerName = stored.name;
    player.profilePicture = std::to_string(stored.avatarID);
    player.status = Service<IPremiumPass>()->IsPremiumActive() ? 1 : 0;
    player.badge = RemoteValues::ProfileEditFramesConfig()->IsActive ? stored.frameID : 0;
    return player;
}

bool LeaderboardMediator::StoredProfileDiffers() const {
    const Player stored = StoredPlayer();
    const Player known = Social::GetPlayer();
    return stored.playerName != known.playerName || stored.profilePicture != known.profilePicture ||
           stored.status != known.status || stored.badge != known.badge;
}

void LeaderboardMediator::SendStoredProfile() {
    // A save that got no answer before the game ended is known only to the device: it goes now, and a record that
    // the backend holds already is not sent again.
    if (!StoredProfileDiffers()) return;
    const Player player = StoredPlayer();
    UpdatePlayer(player.playerName, ReadAvatarID(player.profilePicture), player.status == 1, player.badge, {},
                 [] {
                     // The backend will never take this record: the device goes back to the one that it holds.
                     const Player known = Social::GetPlayer();
                     ProfilePrefs::SetProfileData({known.playerName, ReadAvatarID(known.profilePicture), known.badge});
                     Hub().OnProfileImageChanged.Raise();
                 },
                 {});
}

bool LeaderboardMediator::UpdatePlayer(const std::string& name, int avatarID, bool premium, int frameID,
                                       Action onSuccess, Action onFailed, Action onError) {
    if (!isLeaderBoardActive_ || !initialized_) return false;
    Player player = Social::GetPlayer();
    player.playerName = name;
    player.profilePicture = std::to_string(avatarID);
    player.status = premium ? 1 : 0;
    sentStatus_ = player.status;
    player.badge = frameID;
    // This record replaces one that waits to be sent again.
    unsentPlayer_.reset();
    Social::UpdatePlayer(
        this, player, std::move(onSuccess),
        [onFailed](const std::string& error) {
            LogError(error);
            Call(onFailed);
        },
        [this, player, onError](const std::string& error) {
            LogError(error);
            // Kept on the device, and sent again at the next poll.
            unsentPlayer_ = player;
            Call(onError);
        });
    return true;
}

void LeaderboardMediator::SendUnsentPlayer() {
    if (!unsentPlayer_ || savingPlayer_) return;
    savingPlayer_ = true;
    const Player player = *unsentPlayer_;
    Social::UpdatePlayer(
        this, player,
        [this] {
            savingPlayer_ = false;
            unsentPlayer_.reset();
        },
        [this](const std::string& error) {
            savingPlayer_ = false;
            LogError(error);
            unsentPlayer_.reset();
        },
        [this](const std::string& error) {
            savingPlayer_ = false;
            LogError(error);
        });
}

void LeaderboardMediator::SetPremiumActive(bool active) {
    if (!isLeaderBoardActive_) return;
    // The purchase also saves the premium frame with the whole record later in its frame: one save then carries
    // both, where two could reach the backend in either order.
    Run::AfterFrame([self = Ref<LeaderboardMediator>(this), status = active ? 1 : 0] {
        if (self && self->SendStatus(status)) self->RefreshScore();
    });
}

bool LeaderboardMediator::SendStatus(int status) {
    Player player = Social::GetPlayer();
    if (!initialized_ || player.socialId.empty() || sentStatus_.value_or(player.status) == status) return false;
    player.status = status;
    sentStatus_ = status;
    Social::UpdatePlayer(this, player, {}, LogError, LogError);
    return true;
}

void LeaderboardMediator::OnLevelFinished(bool isWin) {
    if (!isWin || SpecialUtils::IsDevEnabled()) return;
    if (IsMonthly()) {
        AddMonthlyWin();
    } else if (const auto own = leaderboard_ ? leaderboard_->GetBoardPlayer() : std::nullopt) {
        leaderboard_->SetScore(this, own->score + 1, {}, LogError);
    }
    if (Tournament* tournament = weekly_->IsActive ? WeeklyTournament() : nullptr;
        tournament && tournament->HasJoined) {
        Service<ITrackAPI>()->TrackWeeklyLeaderboardScoreEarned(1, weeklyPage->GetMyScore() + 1,
                                                                weekly_->FirstWeeklyLeaderboardStartDate);
        tournament->AddScore(1, {}, LogError);
    }
}

void LeaderboardMediator::AddMonthlyWin() {
    const auto own = leaderboard_ ? leaderboard_->GetBoardPlayer() : std::nullopt;
    // 0 while the board has not told its period, as in a start without the backend: the win then counts in the
    // period in which it is sent.
    const int64_t period = leaderboard_ ? leaderboard_->GetNextUnixSeconds() : 0;
    const std::string key = OfflineScoresKey(BoardId());
    // The win is queued in its frame and goes out with those that wait, so that a kill loses none, also before the
    // social client has started.
    OfflineBoardScore queued = LoadOffline(key).value_or(OfflineBoardScore{.Next = period});
    queued.Score += 1;
    WriteStored(key, ToJson(queued));
    const int total = (own ? own->score : 0) + 1;
    if (period != 0)
        LeaderboardPrefs::SetMonthlyLeaderboardLevelPlayed(DateTime::FromUnixMilliseconds(period * 1000).ToString(),
                                                           total);
    Service<ITrackAPI>()->TrackMonthlyLeaderboardScoreEarned(1, total, CalculateLeaderboardCount(), GetGlobalRank());
    SyncOfflineScores();
}

void LeaderboardMediator::SyncOfflineScores() {
    if (!leaderboard_ || !IsMonthly() || syncing_) return;
    // A start without the backend left the board without its own entry or its period; it is fetched again, and
    // its end sends what waits.
    if (!leaderboard_->IsInitialized()) return InitBoard();
    const std::string key = OfflineScoresKey(leaderboard_->Id());
    const auto queued = LoadOffline(key);
    if (!queued) return;
    if (queued->Score <= 0 || (queued->Next != 0 && queued->Next != leaderboard_->GetNextUnixSeconds())) {
        // Wins of a period that has ended belong to no board now.
        DeleteStored(key);
        return;
    }
    OfflineBoardScore batch = *queued;
    if (batch.RequestId == 0 || batch.Sent <= 0 || batch.Sent > batch.Score) {
        // Nothing is on its way: the wins go out under a new id, stored with them before they leave.
        batch.RequestId = SocialOps::NewRequestId();
        batch.Sent = std::min(batch.Score, kMostWinsAtOnce);
        WriteStored(key, ToJson(batch));
    }
    syncing_ = true;
    const auto removeSent = [key, batch] {
        // Only what was sent leaves the queue; wins queued meanwhile wait for the next send.
        auto left = LoadOffline(key);
        if (!left || left->RequestId != batch.RequestId) return;
        if (left->Score > batch.Sent) {
            left->Score -= batch.Sent;
            left->RequestId = 0;
            left->Sent = 0;
            WriteStored(key, ToJson(*left));
        } else {
            DeleteStored(key);
        }
    };
    leaderboard_->AddScore(
        this, batch.Sent,
        [this, removeSent](const BoardPlayer&) {
            syncing_ = false;
            removeSent();
            // The backend takes wins now: those queued meanwhile need not wait for a poll.
            SyncOfflineScores();
        },
        [this, removeSent](const std::string& error) {
            syncing_ = false;
            LogError(error);
            // A refusal was not applied and would be met again.
            if (Leaderboard::IsRefusal(error)) removeSent();
        },
        batch.RequestId);
}

}  // namespace game

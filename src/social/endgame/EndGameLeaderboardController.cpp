/*
 * Runs the end-game tournament for the player: it joins an edition, adds trophies for levels won,
 * ranks the board, and claims and pays the reward. Hub events keep flags about the home screen
 * current, and CheckStatus and FinishedCheck read them to decide which buttons and panels show.
 * The tournament client starts after the social client has answered and the time is known; until
 * then the lookups find nothing. A claim is stored before it is sent and removed once it is
 * acknowledged or refused for good, so one cut short is sent again with the same request id.
 */
#include "social/endgame/EndGameLeaderboardController.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/OrvantheLog.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/StoredValue.h"
#include "core/time/TamsikTime.h"
#include "core/util/GameExtensions.h"
#include "events/lifecycle/EventRewardGrant.h"
#include "flow/navbar/NavbarMediator.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/wallet/MoneyHUDMediator.h"
#include "social/backend/Social.h"
#include "social/backend/SocialOps.h"
#include "social/endgame/EndGameViews.h"
#include "social/leaderboard/LeaderboardPrefs.h"
#include "social/profile/ProfileStatType.h"

namespace game {
namespace {

constexpr const char* kLastJoinLevelKey = "leaderboard_endgame_tournament_lastjoinlevel";
constexpr int kRefreshDays = 14;
constexpr int kFlyingCoins = 6;
constexpr float kPlusStepSeconds = 0.25f;

// Cycle 1 begins here; CycleNumber counts in steps of kRefreshDays from this moment, so moving it
// renumbers the cycles that analytics reports.
const DateTime& FirstEndGameStartDate() {
    static const DateTime kStart(2024, 12, 31, 8, 0, 0);
    return kStart;
}

void LogError(const std::string& error) {
    OrvantheLog::LogError("EndGame", error);
}

Ref<ILevelBasedGameplayAPI> Levels() {
    return Service<ILevelBasedGameplayAPI>();
}

std::string LocalDateText(int64_t unixSeconds) {
    return DateTime::FromUnixMilliseconds(unixSeconds * 1000).ToString();
}

/// The remaining time of an edition as hours, by the backend's clock.
std::string RemainingText(const TournamentData& data) {
    return GameExtensions::ConvertTimeSpanAsHoursToText(
        TimeSpan::FromSeconds(double(data.endDateUnix - TournamentManager::GetServerTime())));
}

constexpr std::string_view kPendingClaimKey = "end_game_pending_claim";

// Empty when nothing is stored or the stored text can't be read. Unreadable text stays in the
// store until the next claim overwrites it.
std::optional<EndGamePendingClaim> PendingClaim() {
    const std::string text = ReadStored(kPendingClaimKey, std::string());
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<EndGamePendingClaim>(text);
    } catch (const JsonError& error) {
        LogError(error.what());
        return std::nullopt;
    }
}

void ClearPendingClaim() {
    DeleteStored(kPendingClaimKey);
}

}  // namespace

void EndGameLeaderboardController::OnCreate() {
    allLaunchpadStepsCompleted_ = false;
    tournamentId = Progression().EndGameTournamentId;
    // Before any start of the social client, which may answer within its own start.
    Social::OnInitialized().Add(this, &EndGameLeaderboardController::OnSocialInitialize);
}

BaseProgressionConfigEndGame& EndGameLeaderboardController::Progression() const {
    return Levels()->EndGameProgression();
}

void EndGameLeaderboardController::Start() {
    // A first guess until OnLaunchPadVisible reports: a player still on level 1 is taken not to be
    // on the launchpad.
    onLaunchpad_ = Levels()->CurrentLevel() > 1;

    Hub().OnChangedSectionEndGame.Add(this, &EndGameLeaderboardController::ChangeSection);
    Hub().OnAllLaunchpadStepsStarted.Add(this, [this] {
        allLaunchpadStepsCompleted_ = false;
        SetButtonsInteractable(false);
    });
    Hub().OnAllLaunchpadStepsCompleted.Add(this, [this] {
        allLaunchpadStepsCompleted_ = true;
        SetButtonsInteractable(true);
        // Stops an earlier wait, so two completions in a row can't lead to two checks.
        waitForHome_.Stop();
        // The Ref comes in as a parameter because a coroutine copies its parameters into its
        // frame; a capture would live in the lambda, which is gone before the wait ends.
        waitForHome_ = StartRoutine([](Ref<EndGameLeaderboardController> self) -> Routine {
            co_await Until([] { return Service<NavbarMediator>()->CurrentScreen() == NavbarButtonType::Home; });
            self->FinishedCheck();
        }(this));
    });
    Hub().OnLaunchPadVisible.Add(this, [this](bool visible) {
        // Set before the event is raised, since ChangeSection answers it with CheckStatus, which
        // reads the flag.
        onLaunchpad_ = visible;
        if (visible) {
            Hub().OnChangedSectionEndGame.Raise(true, false);
        } else {
            HideButtons();
        }
    });
    Hub().OnLevelFinished.Add(this, &EndGameLeaderboardController::OnLevelFinished);
    Hub().OnFullScreenEventOpened.Add(this, [this] {
        // With the flag set CheckStatus returns at once, so no other event brings the buttons back
        // under the open screen.
        fullScreenEventOpened_ = true;
        HideButtons();
    });
    Hub().OnFullScreenEventClosed.Add(this, [this] {
        fullScreenEventOpened_ = false;
        CheckStatus();
    });
    CheckStatus();
}

// --- Queries -------------------------------------------------------------------------------------------------------

Tournament* EndGameLeaderboardController::EndGameTournament() const {
    // Null unless the client is initialised, lists this id and the player has joined. Callers look
    // the tournament up anew instead of keeping the pointer, because its data belongs to the
    // manager.
    if (!TournamentManager::IsInitialized()) return nullptr;
    Tournament* tournament = TournamentManager::GetTournamentById(tournamentId);
    return tournament && tournament->HasJoined ? tournament : nullptr;
}

std::optional<TournamentResult> EndGameLeaderboardController::FinishedTournament() const {
    if (!TournamentManager::IsInitialized()) return std::nullopt;
    const TournamentResult* result = TournamentManager::GetTournamentResultById(tournamentId);
    return result ? std::optional(*result) : std::nullopt;
}

bool EndGameLeaderboardController::IsEndGameLeaderBoardActive() const {
    const Tournament* tournament = EndGameTournament();
    return tournament && Levels()->CurrentLevel() > 1 && tournament->IsRunning();
}

bool EndGameLeaderboardController::IsEndGame() const {
    const Tournament* tournament = EndGameTournament();
    return tournament && Progression().IsActive && tournament->IsRunning();
}

namespace {

/// Past the regular levels: the level being played lies beyond the main order.
bool PastRegularLevels(BaseProgressionConfigEndGame& progression) {
    // Levels count from 1: with 100 regular levels, level 100 gives 99 and is still regular, level
    // 101 gives 100 and is past them.
    return Levels()->CurrentLevel() - 1 >= std::ssize(progression.OrderList());
}

}  // namespace

int EndGameLeaderboardController::LastJoinLevel() const {
    return Service<IStorageAPI>()->GetInt(kLastJoinLevelKey, 0);
}

// Whether the player has run out of levels and may be offered a tournament. With 20 new levels, an
// end-game level of 20 qualifies and 19 falls to CheckNewLevels instead. Unless the recurring join
// is switched on remotely, the level of the last join does not qualify again, so the offer waits
// until the level has changed.
bool EndGameLeaderboardController::CheckEndGame() const {
    auto& progression = Progression();
    return progression.IsActive && !IsEndGameLeaderBoardActive() && PastRegularLevels(progression) &&
           Levels()->CurrentEndGameLevel() >= std::ssize(progression.EndGameNewOrderList()) &&
           (RemoteValues::RecurringEndgameJoinTournamentActive() || LastJoinLevel() != Levels()->CurrentEndGameLevel());
}

bool EndGameLeaderboardController::CheckNewLevels() const {
    auto& progression = Progression();
    return progression.IsActive && !IsEndGameLeaderBoardActive() && PastRegularLevels(progression) &&
           Levels()->CurrentEndGameLevel() < std::ssize(progression.EndGameNewOrderList());
}

bool EndGameLeaderboardController::CheckForceUpdate() const {
    return CheckNewLevels() && Levels()->CheckNonExistingEndGameNewLevels(Levels()->CurrentEndGameLevel());
}

// The + 1 keeps the button for one step beyond the new levels: with 20 of them it is active at 20
// and off at 21.
bool EndGameLeaderboardController::CheckMainButtonActive() const {
    auto& progression = Progression();
    return progression.IsActive && !IsEndGameLeaderBoardActive() && PastRegularLevels(progression) &&
           Levels()->CurrentEndGameLevel() < std::ssize(progression.EndGameNewOrderList()) + 1;
}

int EndGameLeaderboardController::GetRemainingLevelCount() const {
    auto& progression = Progression();
    return int(std::ssize(progression.EndGameNewOrderList())) - Levels()->CurrentEndGameLevel();
}

// Rounds down before adding 1: days 0 to 13 are cycle 1 and day 14 begins cycle 2. A moment before
// the start gives 0 or less.
int EndGameLeaderboardController::CycleNumber(DateTime utcNow) {
    const auto days = float((utcNow - FirstEndGameStartDate()).TotalDays());
    return int(std::floor(days / kRefreshDays)) + 1;
}

// A configuration with fewer than three entries gives 0 for the difficulties it lacks; other
// difficulties count as the first entry.
int EndGameLeaderboardController::TrophiesFor(LevelDifficulty difficulty) const {
    const auto& trophies = Progression().Trophies;
    const size_t index = difficulty == LevelDifficulty::VeryHard ? 2 : difficulty == LevelDifficulty::Hard ? 1 : 0;
    return index < trophies.size() ? trophies[index] : 0;
}

// Rank 2 reads entry 1. The -1 that GetRank returns for an absent player, ranks beyond 3 and ranks
// without an entry give 0.
int EndGameLeaderboardController::RewardForRank(int rank) const {
    return rank >= 1 && rank <= 3 && size_t(rank) <= Progression().Rewards.size() ? Progression().Rewards[rank - 1] : 0;
}

// --- Start of the tournament client -------------------------------------------------------------------------------

void EndGameLeaderboardController::OnSocialInitialize() {
    if (std::exchange(socialStarted_, true)) return;
    StartRoutine(SetUpTournament());
}

Routine EndGameLeaderboardController::SetUpTournament() {
    co_await Until([] { return TamsikTime::Instance()->IsResultComplete(); });
    if (!Progression().IsActive) co_return;
    endGameTournamentCount = CycleNumber(TamsikTime::Instance()->NowTime());
    TournamentManager::Init([self = Ref<EndGameLeaderboardController>(this)] {
        if (!self) return;
        TournamentManager::OnTournamentsUpdated().Add(self, [self] { self->FinishedCheck(); });
        self->Initialize();
    });
}

void EndGameLeaderboardController::Initialize() {
    // A claim whose answer never came is asked for again; the backend acknowledges it once more if it was taken.
    if (const auto claim = PendingClaim(); claim && !claiming_) {
        // The stored claim has the ids of the edition, from which a result is rebuilt for
        // SendClaim; the other fields keep their defaults.
        SendClaim(TournamentResult{TournamentData{.tournamentID = claim->tournamentId,
                                                  .scheduleID = claim->scheduleId,
                                                  .tournamentState = TournamentState::Completed}},
                  *claim);
    }
    FinishedCheck();
    leaderBoardButton->Initialize();
    if (IsEndGameLeaderBoardActive()) {
        Hub().OnChangedSectionEndGame.Raise(true, false);
    } else {
        CheckStatus();
    }
}

// --- Join, trophies, ranking and the claim ------------------------------------------------------------------------

void EndGameLeaderboardController::JoinEndGameTournament(Action onSuccess, Action onFailed) {
    Tournament* tournament =
        TournamentManager::IsInitialized() ? TournamentManager::GetTournamentById(tournamentId) : nullptr;
    // Without the tournament, as before its list has come, the join fails as it does offline: the screen says so and
    // its button may be tapped again.
    if (!tournament) return Call(onFailed);
    tournament->Join(
        [self = Ref<EndGameLeaderboardController>(this), onSuccess](const std::vector<BoardPlayer>& players) {
            if (!self) return;
            Service<IStorageAPI>()->SetInt(kLastJoinLevelKey, Levels()->CurrentEndGameLevel());
            // Looked up again, since the tournament should count as joined by now; if it does not,
            // the tracking is skipped and onSuccess still runs.
            if (const Tournament* joined = self->EndGameTournament()) {
                const TournamentData& data = joined->data;
                Service<ITrackAPI>()->TrackEndGameLeaderboardTournamentStarted(
                    std::to_string(data.tournamentID), LocalDateText(data.startDateUnix),
                    LocalDateText(data.endDateUnix), RemainingText(data), self->endGameTournamentCount);
                OrvantheLog::Log("EndGame", fmt::format("Join Completed! Player Count: {}-{}", players.size(),
                                                        LocalDateText(data.endDateUnix)));
            }
            Call(onSuccess);
        },
        [onFailed](const std::string& error) {
            LogError(error);
            Call(onFailed);
        },
        0);
}

void EndGameLeaderboardController::OnLevelFinished(bool isWin) {
    if (SpecialUtils::IsDevEnabled()) return;
    Tournament* tournament = EndGameTournament();
    if (!tournament) return;
    // Reset before the tests below, so a lost level leaves no trophies for WaitForCompleted to
    // show.
    addedTrophies_ = 0;
    if (!Progression().IsActive || !isWin || !tournament->IsRunning()) return;
    // The event comes before the progression moves on: this is the level just won.
    const int trophies = TrophiesFor(Levels()->GetLevelDifficulty(Levels()->CurrentLevel()));
    addedTrophies_ = trophies;
    // Copied so that the callback does not need the controller. The event reports the board's
    // score plus the new trophies: 12 and 3 give 15.
    const int cycle = endGameTournamentCount;
    GetScore([trophies, cycle](int score) {
        Service<ITrackAPI>()->TrackEndGameLeaderboardTrophyEarned(trophies, score + trophies, cycle);
    });
    tournament->AddScore(trophies, {}, LogError);
    LeaderboardPrefs::SetLeaderBoardEndGamePlayedLevelCount(LeaderboardPrefs::GetLeaderBoardEndGamePlayedLevelCount() +
                                                            1);
}

// Finds the player's own row on the board by id. Without a joined tournament the response gets 0;
// when the player is not on the board it is not called, so nothing should wait for it.
void EndGameLeaderboardController::GetScore(std::function<void(int)> response) {
    Tournament* tournament = EndGameTournament();
    if (!tournament) return Call(response, 0);
    tournament->GetBoard([response](const std::vector<BoardPlayer>& board) {
        const std::string own = Social::GetPlayer().socialId;
        for (const BoardPlayer& player : board)
            if (player.socialId == own) Call(response, player.score);
    });
}

void EndGameLeaderboardController::UpdateRankList(const std::vector<BoardPlayer>& players) {
    const std::string own = Social::GetPlayer().socialId;
    std::vector<BoardPlayer> sorted = players;
    // The own row comes first among equal scores, and the ids settle the remaining ties so that
    // the order is the same each time.
    std::ranges::sort(sorted, [&own](const BoardPlayer& a, const BoardPlayer& b) {
        if (a.score != b.score) return a.score > b.score;
        const bool aOwn = a.socialId == own, bOwn = b.socialId == own;
        if (aOwn != bOwn) return aOwn;
        return a.socialId < b.socialId;
    });
    PlayerListRank.clear();
    int rank = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Equal scores share a rank and the next score takes the next number: 30, 30, 20 gives 1,
        // 1, 2. Two players can therefore both be first, and RewardForRank gives both the same
        // amount.
        if (i == 0 || sorted[i].score != sorted[i - 1].score) ++rank;
        PlayerListRank.push_back({rank, sorted[i]});
    }
}

// Reads the list that UpdateRankList built last, so it is -1 until a board has arrived, when the
// player is not on it or while the own id is empty.
int EndGameLeaderboardController::GetRank() const {
    const std::string own = Social::GetPlayer().socialId;
    int rank = -1;
    for (const BoardPlayerRank& entry : PlayerListRank)
        if (!own.empty() && entry.boardPlayer.socialId == own) rank = entry.rank;
    return rank;
}

void EndGameLeaderboardController::FinishTournament() {
    const std::optional<TournamentResult> finished = FinishedTournament();
    // Only on a board that has arrived, and one claim at a time: a second tap while one is on its way does nothing.
    if (!finished || claiming_ || !rewardPanel || !rewardPanel->IsLoaded()) return;
    const TournamentData& data = finished->data;
    Service<ITrackAPI>()->TrackEndGameLeaderboardTournamentFinished(
        data.tournamentID, LocalDateText(data.startDateUnix), LocalDateText(data.endDateUnix), RemainingText(data),
        LeaderboardPrefs::GetLeaderBoardEndGamePlayedLevelCount(), endGameTournamentCount);
    // What the claim pays is stored with it before it goes; a claim of this edition sent before keeps its id.
    std::optional<EndGamePendingClaim> claim = PendingClaim();
    // Reuses a stored claim when both ids match, with the rank, reward and request id it first
    // had, even if the board has changed since.
    if (!claim || claim->tournamentId != data.tournamentID || claim->scheduleId != data.scheduleID) {
        const int rank = GetRank();
        claim = EndGamePendingClaim{.tournamentId = data.tournamentID,
                                    .scheduleId = data.scheduleID,
                                    .requestId = SocialOps::NewRequestId(),
                                    .rank = rank,
                                    .reward = RewardForRank(rank)};
        // Written before the request goes out: if the app stops in between, Initialize finds the
        // claim and sends it.
        WriteStored(kPendingClaimKey, ToJson(*claim));
    }
    SendClaim(*finished, *claim);
    LeaderboardPrefs::SetLeaderBoardEndGamePlayedLevelCount(0);
}

void EndGameLeaderboardController::SendClaim(const TournamentResult& result, const EndGamePendingClaim& claim) {
    // Blocks a second claim until an answer clears it, and keeps FinishedCheck from closing the
    // panel meanwhile.
    claiming_ = true;
    const Ref<EndGameLeaderboardController> self = this;
    result.Claim(
        [self, claim] {
            // Removed before paying, so this claim is not sent again at a later start.
            ClearPendingClaim();
            // Paid in the frame of the backend's acknowledgement; the flight only shows it.
            if (!self) return GrantReward({.ID = "Coin", .Amount = claim.reward}, grants::kEndGameLeaderboard);
            // Cleared first because the event below runs FinishedCheck, which leaves the panel
            // alone during a claim.
            self->claiming_ = false;
            // Before the panel closes, since PayPlace lets the coins start from its claim button
            // while it is active.
            self->PayPlace(claim.rank, claim.reward);
            // While the panel is still open, FinishedCheck will not open it anew, even if the
            // result is still listed; closing it first would allow that.
            Hub().OnChangedSectionEndGame.Raise(false, true);
            self->CloseEndGameRewardPanel();
            OrvantheLog::Log("EndGame", "Tournament Finished!");
        },
        [self](const std::string& error) {
            if (self) self->claiming_ = false;
            LogError(error);
        },
        claim.requestId,
        // Refused for good: this claim will never be acknowledged.
        [] { ClearPendingClaim(); });
}

void EndGameLeaderboardController::PayPlace(int rank, int amount) {
    if (rank == 1) Hub().OnUpdateProfileStat.Raise(ProfileStatType::EndGameLeagueWon, 1);
    if (amount <= 0) return;
    GrantReward({.ID = "Coin", .Amount = amount}, grants::kEndGameLeaderboard);
    // A claim repeated at start can be paid with no reward panel open; its coins then fly from the
    // main button.
    const bool fromPanel = rewardPanel && rewardPanel->SceneObject()->IsActive();
    const Ref<Object> source = fromPanel ? rewardPanel->claimButton->SceneObject() : mainButton->SceneObject();
    Service<FlyRewardsManager>()->FlyReward(
        source, FlyRewardType::Coin, kFlyingCoins, [] { Hub().OnUpdateCoinsUI.Raise(); },
        [](int index) {
            if (index % 2 == 0) Service<MoneyHUDMediator>()->ShowMoneyAddParticle();
        },
        {}, {}, 1, true);
}

// --- The launchpad and the home screen ----------------------------------------------------------------------------

Routine EndGameLeaderboardController::WaitForCompleted() {
    // Shown once: a later showing of the home screen has no new trophies to tell.
    if (const int trophies = std::exchange(addedTrophies_, 0); trophies != 0 && leaderBoardButton) {
        if (leaderBoardButton->SceneObject()->IsActive())
            leaderBoardButton->StartRoutine(leaderBoardButton->PlusCupAnim(trophies));
        // Waited even when the button is hidden; it gives the plus time before the reward panel
        // may cover it.
        co_await Seconds(kPlusStepSeconds);
    }
    FinishedCheck();
}

void EndGameLeaderboardController::FinishedCheck() {
    // A result that the backend no longer lists, claimed from here or elsewhere, has nothing left to show.
    if (rewardPanel && rewardPanel->SceneObject()->IsActiveSelf() && !claiming_ && !FinishedTournament())
        CloseEndGameRewardPanel();
    // The result stays unclaimed and is looked at again by later calls, so returning here loses
    // nothing.
    if (!allLaunchpadStepsCompleted_ || !onLaunchpad_ || !FinishedTournament()) return;
    if (rewardPanel && rewardPanel->SceneObject()->IsActiveSelf()) return;
    CloseEndGameLeaderBoardPanel();
    OpenEndGameRewardPanel();
}

void EndGameLeaderboardController::CheckStatus() {
    if (fullScreenEventOpened_) return;
    const bool active = IsEndGameLeaderBoardActive();
    if (mainButton) mainButton->CheckStatus(active);
    if (leaderBoardButton) leaderBoardButton->CheckStatus(active);
    if (backgroundPanel) backgroundPanel->SetActive(active && onLaunchpad_);
}

void EndGameLeaderboardController::ChangeSection(bool /*value*/, bool isFinishedCheck) {
    CheckStatus();
    if (isFinishedCheck) FinishedCheck();
}

void EndGameLeaderboardController::SetButtonsInteractable(bool interactable) {
    if (mainButton) mainButton->SetInteractable(interactable);
    if (leaderBoardButton) leaderBoardButton->SetInteractable(interactable);
}

// Switches the objects off without touching the flags; CheckStatus works out the state again when
// they may return.
void EndGameLeaderboardController::HideButtons() {
    if (mainButton) mainButton->SceneObject()->SetActive(false);
    if (leaderBoardButton) leaderBoardButton->SceneObject()->SetActive(false);
    if (backgroundPanel) backgroundPanel->SetActive(false);
}

// --- Panels --------------------------------------------------------------------------------------------------------

void EndGameLeaderboardController::CheckTournamentOpen(std::function<void(bool isOpen)> answer) {
    TournamentManager::IsOnline([answer](bool isOnline) {
        // The id is read when the answer comes, not when the question is put. Offline the list is
        // not consulted, so a tournament still held there does not count as open.
        answer(isOnline && TournamentManager::GetTournamentById(Service<EndGameLeaderboardController>()->tournamentId));
    });
}

// A panel that was not installed is skipped, here and in the calls below; what a panel does on
// being shown is its own matter.
void EndGameLeaderboardController::OpenInfoPanel() {
    if (infoPanel) infoPanel->SceneObject()->SetActive(true);
}
void EndGameLeaderboardController::CloseInfoPanel() {
    if (infoPanel) infoPanel->SceneObject()->SetActive(false);
}
void EndGameLeaderboardController::OpenEndGameLeaderBoardPanel() {
    if (leaderBoardPanel) leaderBoardPanel->SceneObject()->SetActive(true);
}
void EndGameLeaderboardController::CloseEndGameLeaderBoardPanel() {
    if (leaderBoardPanel) leaderBoardPanel->SceneObject()->SetActive(false);
}
void EndGameLeaderboardController::OpenEndGameRewardPanel() {
    if (rewardPanel) rewardPanel->SceneObject()->SetActive(true);
}
void EndGameLeaderboardController::CloseEndGameRewardPanel() {
    if (rewardPanel) rewardPanel->SceneObject()->SetActive(false);
}
void EndGameLeaderboardController::OpenKeepPlayingPanel() {
    if (keepPlayingPanel) keepPlayingPanel->SceneObject()->SetActive(true);
}
void EndGameLeaderboardController::OpenForceUpdatePanel() {
    if (forceUpdatePanel) forceUpdatePanel->SceneObject()->SetActive(true);
}
void EndGameLeaderboardController::OpenNewLevelsPanel() {
    if (newLevelsPanel) newLevelsPanel->SceneObject()->SetActive(true);
}
Ref<Object> EndGameLeaderboardController::EndGameRewardPanelObj() const {
    return rewardPanel ? rewardPanel->SceneObject() : Ref<Object>();
}

}  // namespace game

/*
 * Draws the weekly board page and settles finished editions, from ranking rows through claiming to
 * paying the prize. Drawing starts in OnEnable or Initialize and goes through ShowUnlockedOrLocked
 * to SetData, which puts an unclaimed result before the running edition and joins that edition
 * when the player has not joined yet. Board answers arrive in callbacks that fill playerList_,
 * from which GetRank reads the player's place for the result panel and the claim. A tap on the
 * claim button goes through FinishTournament to Claim, which stores a prize before sending and
 * calls Pay on the acknowledgement. The flags loadingResult_, joining_ and settling_ keep a
 * request from being started again while one is on its way.
 */
#include "social/leaderboard/WeeklyLeaderBoardController.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/OrvantheLog.h"
#include "core/storage/StoredValue.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "events/lifecycle/EventRewardGrant.h"
#include "flow/navbar/NavbarMediator.h"
#include "flow/rewards/RewardPanel.h"
#include "flow/rewards/RewardUI.h"
#include "platform/Device.h"
#include "platform/json/Records.h"
#include "social/backend/Social.h"
#include "social/backend/SocialOps.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "social/leaderboard/LeaderboardPrefs.h"
#include "social/leaderboard/TournamentManager.h"
#include "social/leaderboard/WeeklyLeaderboardConfig.h"
#include "social/profile/ProfileStatType.h"

namespace game {
namespace {

constexpr std::string_view kTimerId = "weekly_leaderboard_time";
// Sets how many places can be paid, how many leading rows keep their received order on equal
// scores, and how many ranks wear a medal. The medal colours are an array with one entry for each
// of these places, so both have to change together.
constexpr int kWinners = 3;

void Log(const std::string& text) {
    OrvantheLog::Log("Leaderboard", text);
}

int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

std::string LocalDateText(int64_t unixSeconds) {
    // DateTime takes milliseconds here, so the seconds are multiplied by 1000; the device's offset
    // then turns UTC into local time.
    const DateTime utc = DateTime::FromUnixMilliseconds(unixSeconds * 1000);
    return (utc + Device::Current().Clock().UtcOffset()).ToString();
}

void SetIndicator(bool active) {
    Service<NavbarMediator>()->SetIndicatorLeaderBoardButton(NavbarButtonType::LeaderBoard, active);
}

std::string Joined(const std::vector<RewardData>& rewards, auto field) {
    std::string text;
    for (const RewardData& reward : rewards) {
        // The separator goes before a field once some text is there, so two rewards give "a,b"
        // without a trailing comma and an empty list gives an empty string.
        if (!text.empty()) text += ",";
        text += field(reward);
    }
    return text;
}

/// A prize whose claim is on its way, stored before it is sent and removed in the frame that pays it. The claim goes
/// out with its one request id at every try, so that the backend acknowledges a claim whose answer was lost again,
/// and refuses any other claim of the edition: one that was settled elsewhere is never paid here.
struct PendingClaim {
    TournamentData Edition;
    // Counts from zero, so 0 is the first place; the tracking calls add 1.
    int Place = 0;
    RewardWrapperData Prize;
    /// 0 in a claim stored by an older version, which sent each try with an id of its own.
    int64_t RequestId = 0;
    JSON_FIELDS(Edition, Place, Prize, RequestId)
};

constexpr std::string_view kPendingClaimKey = "weekly_leaderboard_pending_claim";
/// The edition whose start was last reported, "tournament_schedule": each edition is reported once.
constexpr std::string_view kStartedEditionKey = "weekly_leaderboard_started_edition";

std::optional<PendingClaim> LoadPendingClaim() {
    const std::string text = ReadStored(kPendingClaimKey, std::string());
    // An empty stored string means that no claim is pending. Text that cannot be parsed is logged
    // and gives the same answer, so callers have one case to handle.
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<PendingClaim>(text);
    } catch (const JsonError& error) {
        OrvantheLog::LogError("Leaderboard", error.what());
        return std::nullopt;
    }
}

/// The backend's answer to a second claim of an edition that it has settled already.
bool ClaimedAlready(const std::string& error) {
    // Compares the code at the start of the message and ignores the wording after the colon.
    return error.starts_with("Error 4007:");
}

}  // namespace

// Sorts in two passes: the whole board by score, then the rows behind the winners again with other
// rules for ties. Ranks are positions in the final order, so equal scores still get different
// ranks. With scores 50, 70, 70, 40, 40 the winners are the second, third and first rows received,
// and the two rows with 40 take ranks 4 and 5, the player's own row first.
std::vector<BoardPlayerRank> RankWeeklyBoard(const std::vector<BoardPlayer>& players, const std::string& ownSocialId) {
    // Indices in the order received, so that equal scores at the top keep it.
    std::vector<size_t> order(players.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::sort(order, [&](size_t a, size_t b) {
        return players[a].score != players[b].score ? players[a].score > players[b].score : a < b;
    });
    // An empty own id matches no row, so players without an id are not taken for the local player.
    const auto isOwn = [&](size_t i) { return !ownSocialId.empty() && players[i].socialId == ownSocialId; };
    // The split is capped at the board's size, which keeps the iterator valid for fewer than three
    // players; the second sort then has nothing to do. Because that sort starts behind the split,
    // preferring the own row in a tie cannot lift it into a winning place.
    const auto split = order.begin() + std::min<std::ptrdiff_t>(kWinners, std::ssize(order));
    std::sort(split, order.end(), [&](size_t a, size_t b) {
        if (players[a].score != players[b].score) return players[a].score > players[b].score;
        if (isOwn(a) != isOwn(b)) return isOwn(a);
        // The index is the last tie-break, so rows with equal scores and equal ids still have a
        // fixed order.
        return players[a].socialId != players[b].socialId ? players[a].socialId < players[b].socialId : a < b;
    });
    std::vector<BoardPlayerRank> ranked;
    for (const size_t i : order) ranked.push_back({int(ranked.size()) + 1, players[i]});
    return ranked;
}

// Takes a place counted from zero and gives no prize for one outside the configured list: with
// three tiers, place 2 reads the last one and place 3 or -1 gives none. Callers pass a rank of the
// board less one, or the index from GetRank.
std::optional<RewardWrapperData> WeeklyPrize(const WeeklyLeaderboardConfig& config, int place) {
    if (place < 0 || place >= std::ssize(config.RewardList)) return std::nullopt;
    const WeeklyLeaderboardWrapperConfig& tier = config.RewardList[place];
    // A chest type that cannot be read becomes "None", so the contents are still given, as plain
    // rewards.
    RewardWrapperData prize{.ChestType = ReadRewardUIChestType(tier.ChestType) ? tier.ChestType : "None"};
    for (const WeeklyLeaderboardRewardConfig& reward : tier.Rewards) {
        // Rewards with an unknown id or an amount of zero or less are dropped. SetRewardUI relies
        // on this when it dereferences the parsed type without a check.
        if (TryReadRewardUIType(reward.ID) && reward.Amount > 0) prize.Rewards.push_back({reward.ID, reward.Amount});
    }
    // A tier with no usable reward counts as no prize, even when it names a chest, so the result
    // panel offers "Continue" instead of "Claim".
    if (prize.Rewards.empty()) return std::nullopt;
    return prize;
}

void WeeklyLeaderBoardItem::OnCreate() {
    if (chestButton) chestButton->onClick.Add(this, &WeeklyLeaderBoardItem::OnClickChestButton);
}

void WeeklyLeaderBoardItem::SetData(const BoardPlayerRank& entry, bool own) {
    // The list binds rows anew to other players, so a popup left open from the previous entry is
    // closed first.
    if (chestPopup) chestPopup->SetActive(false);
    place->SetText(fmt::format("{}", entry.rank));
    name->SetText(entry.boardPlayer.playerName);
    score->SetText(winner ? fmt::format("Score: {}", entry.boardPlayer.score)
                          : fmt::format("{}", entry.boardPlayer.score));
    defaultBg->SetActive(!own);
    specialBg->SetActive(own);
    static constexpr std::array kMedals{Color::Hex(0xFFC83D), Color::Hex(0xC9D3E0), Color::Hex(0xE08A4A)};
    const bool medalled = entry.rank >= 1 && entry.rank <= kWinners;
    medal->SceneObject()->SetActive(medalled);
    // The check of the rank keeps the index inside the colour array: rank 1 reads entry 0 and rank
    // 3 reads entry 2.
    if (medalled) medal->color = kMedals[entry.rank - 1];
}

// Resets the row before it fills it, so nothing of a former prize stays visible when the new one
// is missing, smaller or of the other kind. A chest takes the first cell and keeps its contents
// for the popup; plain rewards take one cell each, and those beyond the number of cells are not
// drawn.
void WeeklyLeaderBoardItem::SetRewardUI(const std::optional<RewardWrapperData>& prizeData) {
    chestContent_.clear();
    prize->SetActive(prizeData.has_value());
    // The button stays off unless the prize turns out to be a chest below.
    if (chestButton) chestButton->SetInteractable(false);
    for (const Ref<RewardUI>& cell : rewards) cell->SceneObject()->SetActive(false);
    if (!prizeData || rewards.empty()) return;
    if (prizeData->IsChest()) {
        chestContent_ = prizeData->Rewards;
        if (chestButton) chestButton->SetInteractable(true);
        rewards[0]->SceneObject()->SetActive(true);
        rewards[0]->Initialize();
        rewards[0]->SetChestRewardUI(*ReadRewardUIChestType(prizeData->ChestType));
        return;
    }
    for (size_t i = 0; i < rewards.size() && i < prizeData->Rewards.size(); ++i) {
        rewards[i]->SceneObject()->SetActive(true);
        rewards[i]->Initialize();
        rewards[i]->SetRewardUI(*TryReadRewardUIType(prizeData->Rewards[i].ID), prizeData->Rewards[i].Amount);
    }
}

// Toggles the popup. Its contents are built again at each opening, from the chest that SetRewardUI
// stored last; hiding leaves the widgets in place until the next opening clears them.
void WeeklyLeaderBoardItem::OnClickChestButton() {
    if (!chestPopup || chestContent_.empty()) return;
    const bool show = !chestPopup->IsActiveSelf();
    chestPopup->SetActive(show);
    if (!show) return;
    chestPopupItems->DestroyChildren();
    const auto pool = Service<SimpleObjectPool>();
    for (const RewardData& reward : chestContent_) {
        const auto widget = pool->GetObject<RewardUI>(SimpleObjectPoolType::RewardUI);
        // Without a widget from the pool the popup shows what it has so far.
        if (!widget) break;
        if (!widget->SetRewardUI(reward.ID, reward.Amount)) {
            // A widget that cannot show the reward goes back to the pool, and the remaining
            // rewards are still tried.
            pool->ReturnObject(widget);
            continue;
        }
        widget->SceneObject()->SetParent(chestPopupItems, false);
        widget->SceneObject()->SetLocalScale(Vec3(0.42f));
        widget->SetAlpha(1);
        widget->SceneObject()->SetActive(true);
    }
}

void WeeklyLeaderBoardController::OnCreate() {
    claimButton->onClick.Add(this, &WeeklyLeaderBoardController::OnClickClaimButton);
    infoButton->onClick.Add(this, [this] {
        ShowInfo();
        Service<ITrackAPI>()->TrackWeeklyLeaderboardInfoTapped();
    });
    infoCloseButton->onClick.Add(this, [this] { infoPanel->SetActive(false); });
    // The local copy lets the list's factory hold the function itself rather than reach it through
    // this controller.
    const auto makeRow = buildRow;
    list->makeRow = [makeRow](Ref<Object> content) { return makeRow(content)->SceneObject(); };
    list->bindRow = [this](Ref<Object> row, int index) {
        // The list may ask for an index that listRows_ no longer has after a shorter board came
        // in; such a row is left as it is.
        if (index >= std::ssize(listRows_)) return;
        const BoardPlayerRank& entry = listRows_[index];
        row->Find<WeeklyLeaderBoardItem>()->SetData(entry, entry.boardPlayer.socialId == ownSocialId_);
    };
}

void WeeklyLeaderBoardController::Initialize(Ref<LeaderboardMediator> mediator) {
    mediator_ = mediator;
    // OnEnable may have run before the mediator was set, in which case SetData returned without
    // drawing.
    ShowUnreachable(false);
    // A page that opened before the tournaments were known draws them now.
    if (SceneObject()->IsActive()) ShowUnlockedOrLocked();
}

std::string WeeklyLeaderBoardController::FirstWeek() const {
    return config ? config->FirstWeeklyLeaderboardStartDate : "";
}

void WeeklyLeaderBoardController::OnEnable() {
    // Until the board comes, only the countdown and a word that it is coming.
    resultPanel->SetActive(false);
    winnersPanel->SetActive(false);
    list->SetCount(0);
    ShowUnreachable(false);
    // While a claim is on its way the flag is kept, because the claim's failure path reads it to
    // decide whether the result panel opens again.
    if (!settling_) resultLoaded_ = false;
    ShowUnlockedOrLocked();
}

void WeeklyLeaderBoardController::ShowUnreachable(bool unreachable) {
    emptyText->SetText(unreachable ? "The board cannot be reached." : "The board is on its way.");
    retryButton->SceneObject()->SetActive(unreachable);
}

void WeeklyLeaderBoardController::ShowUnlockedOrLocked() {
    const int startLevel = config ? config->WeeklyTournamentStartLevel : 0;
    // The start level itself is unlocked: with a start level of 10, level 9 is locked and level 10
    // is not. Without a config the start level is 0, and SetData then returns before it draws.
    const bool locked = CurrentLevel() < startLevel;
    // The countdown shows once there is a period to count down: the running edition's end, or a result's end.
    timeBar->SetActive(false);
    unlockPanel->SetActive(locked);
    contentPanel->SetActive(!locked);
    if (locked) {
        unlockLevelText->SetText(fmt::format("UNLOCKS AT LEVEL {}", startLevel));
        return;
    }
    SetData();
}

// Chooses what the page shows. An unclaimed result comes first and ends the method, so the running
// edition is neither joined nor drawn until that result is settled. Without one, the running
// edition is drawn at once when joined, or after a join otherwise.
void WeeklyLeaderBoardController::SetData() {
    if (!mediator_ || !config) return;
    // Read before a board is requested, since GetRank, the ranking and the highlighting of the own
    // row compare against it.
    ownSocialId_ = Social::GetPlayer().socialId;
    if (const auto result = TournamentManager::GetTournamentResultById(config->WeeklyTournamentId)) {
        timeBar->SetActive(true);
        remainingTime->Initialize(false);
        remainingTime->SetText("FINISHED");
        // The order of the two tests matters: a result that is already shown returns before the
        // exchange, so loadingResult_ is not left set without a request. Otherwise the exchange
        // marks the request as running and returns if one was running before.
        if (ShowsResult() || std::exchange(loadingResult_, true)) return;
        emptyText->SetText("");
        const Ref<WeeklyLeaderBoardController> self = this;
        result->GetBoard(
            [self](const std::vector<BoardPlayer>& board) {
                if (!self) return;
                self->loadingResult_ = false;
                // The list has to be in place before the panel opens, because OpenResultPanel
                // finds the player's place in it.
                self->playerList_ = board;
                self->resultLoaded_ = true;
                // Opened ahead of DrawBoard, which looks at whether the panel is active and holds
                // back the rules if it is.
                self->OpenResultPanel();
                self->DrawBoard(board);
            },
            [self](const std::string&) {
                if (!self) return;
                self->loadingResult_ = false;
                // Without the final board the player's place is unknown; the edition waits for the next drawing.
                self->emptyText->SetText("The final board is on its way.");
            });
        return;
    }
    resultPanel->SetActive(false);
    Tournament* tournament = mediator_->WeeklyTournament();
    if (tournament && tournament->HasJoined) {
        GetBoard(*tournament);
    } else {
        const Ref<WeeklyLeaderBoardController> self = this;
        JoinWeeklyTournament(
            [self](Tournament& joined) {
                if (self) self->GetBoard(joined);
            },
            [] { Log("failed"); });
    }
    // Runs right after the request is sent, without waiting for the join or the board. The result
    // path above returns earlier, so the indicator stays as it is until the claim button is
    // tapped.
    SetIndicator(false);
}

void WeeklyLeaderBoardController::GetBoard(Tournament& tournament) {
    timeBar->SetActive(true);
    remainingTime->Initialize(false);
    const Ref<RemainingTimeText> countdown = remainingTime;
    // The remaining seconds are turned into an end on TamsikTime's clock, which the countdown is
    // given: 3600 seconds left put the end one hour after its present time.
    const DateTime end =
        TamsikTime::Instance()->NowTime(false) + TimeSpan::FromSeconds(double(tournament.GetRemainingSeconds()));
    remainingTime->SetEndTime(std::string(kTimerId), end, [countdown] {
        // The callback may fire after the text is gone or while another screen is open, so both
        // are checked before writing.
        if (countdown && Service<NavbarMediator>()->CurrentScreen() == NavbarButtonType::LeaderBoard)
            countdown->SetText("FINISHED");
    });
    const Ref<WeeklyLeaderBoardController> self = this;
    tournament.GetBoard([self](const std::vector<BoardPlayer>& board) {
        if (!self) return;
        self->playerList_ = board;
        self->DrawBoard(board);
    });
}

// Splits the ranked board between the winner rows and the scrolling list. With three winner rows
// and ten players the list gets ranks 4 to 10; with two players the third winner row is hidden and
// the list is empty. Needs a config, since it looks up the prizes.
void WeeklyLeaderBoardController::DrawBoard(std::vector<BoardPlayer> players) {
    std::vector<BoardPlayerRank> ranked = RankWeeklyBoard(players, ownSocialId_);
    winnersPanel->SetActive(!ranked.empty());
    for (size_t i = 0; i < rewardPlayers.size(); ++i) {
        const Ref<WeeklyLeaderBoardItem>& row = rewardPlayers[i];
        row->SceneObject()->SetActive(i < ranked.size());
        if (i >= ranked.size()) continue;
        row->SetData(ranked[i], ranked[i].boardPlayer.socialId == ownSocialId_);
        // Ranks count from 1 and prize places from 0, hence the subtraction.
        row->SetRewardUI(WeeklyPrize(*config, ranked[i].rank - 1));
    }
    // The minimum keeps the erase inside a board that is shorter than the winner rows.
    ranked.erase(ranked.begin(), ranked.begin() + std::min(ranked.size(), rewardPlayers.size()));
    // Replaced before the count is set, because the list's binding reads its rows from here.
    listRows_ = std::move(ranked);
    list->SetCount(int(listRows_.size()));
    emptyText->SetText(players.empty() ? "Win a level to enter this week's board." : "");
    // The first running board that the player sees comes with the rules; a result panel is not covered by them.
    if (!resultPanel->IsActiveSelf() && !LeaderboardPrefs::GetWeeklyLeaderboardTutorialShown()) {
        LeaderboardPrefs::SetWeeklyLeaderboardTutorialShown(true);
        ShowInfo();
    }
}

void WeeklyLeaderBoardController::ShowInfo() {
    infoPanel->SetActive(true);
}

// Joins the edition and passes it on to the caller. Without a tournament `onFailed` runs at once;
// while another join is running, neither callback runs, so a caller must not count on hearing
// back.
void WeeklyLeaderBoardController::JoinWeeklyTournament(std::function<void(Tournament&)> onSuccess, Action onFailed) {
    Tournament* tournament = mediator_ ? mediator_->WeeklyTournament() : nullptr;
    if (!tournament) return Call(onFailed);
    // One join at a time: a page that asks meanwhile draws the edition once the running join is in.
    if (joining_) return;
    joining_ = true;
    const std::string firstWeek = FirstWeek();
    const Ref<WeeklyLeaderBoardController> self = this;
    tournament->Join(
        [self, tournament, onSuccess, firstWeek](const std::vector<BoardPlayer>& board) {
            if (self) self->joining_ = false;
            // The settling of a claim and the tournaments' update may each join the next edition.
            const std::string edition = fmt::format("{}_{}", tournament->TournamentId(), tournament->data.scheduleID);
            if (ReadStored(kStartedEditionKey, std::string()) != edition) {
                WriteStored(kStartedEditionKey, edition);
                // Split into hours, minutes and seconds without padding or a day part: 93784
                // seconds left are reported as "26:3:4".
                const int64_t left = tournament->GetRemainingSeconds();
                Service<ITrackAPI>()->TrackWeeklyLeaderboardTournamentStarted(
                    fmt::format("{}", tournament->TournamentId()), LocalDateText(tournament->data.startDateUnix),
                    LocalDateText(tournament->data.endDateUnix),
                    fmt::format("{}:{}:{}", left / 3600, left / 60 % 60, left % 60), CurrentLevel(), firstWeek);
            }
            Log(fmt::format("Join Completed! Player Count: {}-{}", board.size(),
                            LocalDateText(tournament->data.endDateUnix)));
            // Runs even when the controller is gone, so the callbacks given here check their own
            // reference to it.
            Call(onSuccess, *tournament);
        },
        [self, onFailed](const std::string& error) {
            if (self) self->joining_ = false;
            Log(error);
            Call(onFailed);
        },
        0);
}

// Gives the index of the player's row in the board as received, counted from zero, or -1 when the
// own id is empty or not listed. The search runs from the end, so of several rows with the same id
// the last one counts.
int WeeklyLeaderBoardController::GetRank() const {
    if (ownSocialId_.empty()) return -1;
    for (int i = std::ssize(playerList_) - 1; i >= 0; --i)
        if (playerList_[i].socialId == ownSocialId_) return i;
    return -1;
}

int WeeklyLeaderBoardController::GetMyScore() const {
    const int rank = GetRank();
    return rank >= 0 ? playerList_[rank].score : 0;
}

void WeeklyLeaderBoardController::OpenResultPanel() {
    resultPanel->SetActive(true);
    const int rank = GetRank();
    // The same test decides the button's text here, the tracking in OnClickClaimButton and the
    // prize in FinishTournament; the three have to stay alike, or the panel promises something
    // other than what is claimed.
    const bool paid = rank >= 0 && rank < kWinners && WeeklyPrize(*config, rank);
    claimButtonText->SetText(paid ? "Claim" : "Continue");
    resultTitle->SetText(rank >= 0 ? fmt::format("#{}", rank + 1) : "Week over");
    resultText->SetText(paid        ? "Well played! Your prize is waiting."
                        : rank >= 0 ? "This week is over. A new one has begun."
                                    : "You did not play this week. A new one has begun.");
    // A player who is not on the board has rank -1 and is reported as 0.
    Service<ITrackAPI>()->TrackWeeklyLeaderboardResultOpened(rank + 1, FirstWeek());
}

void WeeklyLeaderBoardController::OnClickClaimButton() {
    // Ignores taps before the final board is in, when the place is unknown, and further taps while
    // a claim is on its way.
    if (!resultLoaded_ || settling_) return;
    const int rank = GetRank();
    const bool paid = rank >= 0 && rank < kWinners && WeeklyPrize(*config, rank);
    if (!paid) Service<ITrackAPI>()->TrackWeeklyLeaderboardContinueClicked(rank + 1, FirstWeek());
    SetIndicator(false);
    // The page is redrawn afterwards when nothing is paid. A winner is taken to the home screen by
    // Pay, so the next edition just lights the indicator.
    FinishTournament(!paid);
}

void WeeklyLeaderBoardController::FinishTournament(bool refreshUI) {
    const auto result = TournamentManager::GetTournamentResultById(config->WeeklyTournamentId);
    // The result is looked up again at the tap, since polling may have changed the results since
    // the panel opened.
    if (!result) return;
    // Hidden before the answer is known; the failure path in Claim shows the panel again.
    resultPanel->SetActive(false);
    const int rank = GetRank();
    Service<ITrackAPI>()->TrackWeeklyLeaderboardTournamentFinished(
        fmt::format("{}", result->TournamentId()), LocalDateText(result->data.startDateUnix),
        LocalDateText(result->data.endDateUnix), CurrentLevel(), GetMyScore(), FirstWeek(), rank + 1);
    Claim(result->data, rank, rank >= 0 && rank < kWinners ? WeeklyPrize(*config, rank) : std::nullopt, refreshUI);
}

// Sends a stored claim again, with the edition, place and prize from its record. It does nothing
// while a claim is running or when none is stored, and it leaves the visible page without a
// redraw.
void WeeklyLeaderBoardController::SettlePendingClaim() {
    if (settling_) return;
    if (const auto pending = LoadPendingClaim()) Claim(pending->Edition, pending->Place, pending->Prize, false);
}

// Sends the claim of an edition and handles its three outcomes: acknowledged, settled by another
// claim, or failed for now. settling_ is set here and cleared in each of them while the controller
// exists, which opens the way for the next try.
void WeeklyLeaderBoardController::Claim(const TournamentData& edition, int place,
                                        std::optional<RewardWrapperData> prize, bool refreshUI) {
    settling_ = true;
    // A claim of this edition sent before keeps its id and what it pays.
    std::optional<PendingClaim> pending = LoadPendingClaim();
    // An edition is the pair of tournament and schedule, as the same tournament returns with a new
    // schedule.
    if (!pending || pending->Edition.tournamentID != edition.tournamentID ||
        pending->Edition.scheduleID != edition.scheduleID) {
        pending = PendingClaim{.Edition = edition, .Place = place, .RequestId = SocialOps::NewRequestId()};
        if (prize) {
            pending->Prize = *prize;
            // Written before the claim is sent, so that an answer that gets lost leaves a record
            // with the same request id to try again. A claim without a prize is not stored, as
            // there is nothing to pay later.
            WriteStored(kPendingClaimKey, ToJson(*pending));
        }
    }
    const int64_t requestId = pending->RequestId;
    const Ref<WeeklyLeaderBoardController> self = this;
    // The settled edition is paid in the frame of the backend's answer, and the record of the claim goes with it.
    const auto settled = [self, place, prize, refreshUI] {
        // Paid only while its claim is stored: a claim that another one settled pays nothing.
        const bool pay = prize && IsStored(kPendingClaimKey);
        DeleteStored(kPendingClaimKey);
        if (!self) return;
        self->settling_ = false;
        self->resultLoaded_ = false;
        Log("Tournament Finished!");
        if (pay) self->Pay(place, *prize);
        // The next edition is joined after a claim with or without a prize.
        self->JoinWeeklyTournament(
            [self, refreshUI](Tournament& joined) {
                if (!self) return;
                if (!refreshUI) return SetIndicator(true);
                if (self->SceneObject()->IsActive()) self->GetBoard(joined);
            },
            {});
    };
    TournamentResult{edition}.Claim(
        settled,
        [self, settled](const std::string& error) {
            OrvantheLog::LogError("Leaderboard", error);
            if (ClaimedAlready(error)) {
                // Settled by a claim that is not this one, which pays nothing here (its record went with the
                // refusal). Only a claim of an older version, which had no id of its own, may have been that claim.
                return settled();
            }
            if (!self) return;
            // Nothing was paid; the result stays open for another try.
            self->settling_ = false;
            // A claim sent by SettlePendingClaim can fail with no result loaded; the panel then
            // stays closed, as it would have no board to speak for.
            if (self->SceneObject()->IsActive() && self->resultLoaded_) self->resultPanel->SetActive(true);
        },
        requestId,
        // Refused for good: this claim will never be acknowledged.
        [requestId] {
            // This runs before the error callback, and whether the record survives decides if
            // `settled` pays. A claim with an id of its own loses its record here, so a refusal as
            // already claimed pays nothing. A claim with id 0 keeps it, so the same refusal finds
            // the record and pays the prize.
            if (requestId != 0) DeleteStored(kPendingClaimKey);
        });
}

void WeeklyLeaderBoardController::Pay(int place, const RewardWrapperData& prize) {
    Service<ITrackAPI>()->TrackWeeklyLeaderboardRewardClaimed(
        place + 1, Joined(prize.Rewards, [](const RewardData& reward) { return reward.ID; }),
        Joined(prize.Rewards, [](const RewardData& reward) { return fmt::format("{}", reward.Amount); }), FirstWeek());
    // Place counts from zero, so the win is recorded for the first place alone.
    if (place == 0) Hub().OnUpdateProfileStat.Raise(ProfileStatType::WeeklyLeagueWon, 1);
    // The whole prize is granted before the panel is built, so what the panel shows has no bearing
    // on what the player receives.
    GrantRewards(prize.Rewards, grants::kWeeklyLeaderboard);

    std::vector<RewardWrapperData> shown;
    // Plain rewards are shown as separate entries, the first two at most: of three rewards all are
    // granted and two are shown. A chest or a single reward is passed on as one entry.
    if (!prize.IsChest() && prize.Rewards.size() > 1) {
        for (size_t i = 0; i < 2; ++i) shown.push_back({.ChestType = "None", .Rewards = {prize.Rewards[i]}});
    } else {
        shown.push_back(prize);
    }
    Service<NavbarMediator>()->ShowHome();
    const auto panel = Service<RewardPanel>();
    panel->ShowEventTitle("WeeklyLeaderboard");
    panel->SetTitleSize(0.6f);
    panel->GiveReward("REWARDS", std::move(shown), {}, false);
}

}  // namespace game

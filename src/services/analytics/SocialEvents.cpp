// What the tournaments and the leaderboards report.

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/TamsikTime.h"
#include "core/wallet/IWalletAPI.h"

namespace game {
namespace {

// Divides whole days into weeks in GetWeekId; the integer division drops a week that has begun but
// not ended.
constexpr int kDaysPerWeek = 7;

/// The first week is 1.
int GetWeekId(std::string_view firstWeeklyStartDate) {
    // The day comes before the month, so "03/02/2025 00:00:00" is the third of February. Text that
    // does not parse counts from DateTime::MinValue, which gives a very large week number instead
    // of 1.
    const DateTime start = DateTime::Parse(firstWeeklyStartDate, "dd/MM/yyyy HH:mm:ss").value_or(DateTime::MinValue());
    // Days 0 to 6 after the start give week 1, day 7 gives week 2, and day 20 gives 20 / 7 = 2,
    // plus 1, so week 3. A start still ahead gives a negative or zero quotient, which max lifts to
    // 0, so the id is never below 1.
    return std::max(0, (TamsikTime::Instance()->NowTime(true) - start).Days() / kDaysPerWeek) + 1;
}

}  // namespace

// End-game tournament

void ITrackAPI::TrackEndGameLeaderboardEnterButtonTapped(int tournamentCount) {
    Track("endgame_enter_button_tapped", {{"level", level_}, {"endgame_id", tournamentCount}});
}

void ITrackAPI::TrackEndGameLeaderboardOpened(int tournamentCount) {
    Track("endgame_leaderboard_open", {{"endgame_id", tournamentCount}});
}

void ITrackAPI::TrackEndGameLeaderboardClosed(int tournamentCount) {
    Track("endgame_leaderboard_close", {{"endgame_id", tournamentCount}});
}

// The rank travels under the key "place", the same key that the monthly and weekly events use for
// a position.
void ITrackAPI::TrackEndGameLeaderboardResultOpened(int rank, int tournamentCount) {
    Track("endgame_results_open", {{"place", rank}, {"endgame_id", tournamentCount}});
}

// The reward amount is a number here, while the weekly claim takes it as text, so the two
// "reward_amount" values differ in type.
void ITrackAPI::TrackEndGameLeaderboardClaimTapped(int rank, int rewardAmount, int tournamentCount) {
    Track("endgame_reward_claim", {{"place", rank}, {"reward_amount", rewardAmount}, {"endgame_id", tournamentCount}});
}

void ITrackAPI::TrackEndGameLeaderboardContinueTapped(int rank, int tournamentCount) {
    Track("endgame_continue_clicked", {{"place", rank}, {"endgame_id", tournamentCount}});
}

// Takes no level from the caller: level_ is read when the event is sent. The end date goes out as
// "finish_date".
void ITrackAPI::TrackEndGameLeaderboardTournamentStarted(Text id, Text startDate, Text endDate, Text remainingTime,
                                                         int tournamentCount) {
    Track("endgame_tournament_started", {{"tournament_id", id},
                                         {"start_date", startDate},
                                         {"finish_date", endDate},
                                         {"remaining_time", remainingTime},
                                         {"level", level_},
                                         {"endgame_id", tournamentCount}});
}

// The tournament id is an int here and text in the started event, so matching the two by
// "tournament_id" means comparing across types. "level_played" is the caller's count and is
// separate from level_.
void ITrackAPI::TrackEndGameLeaderboardTournamentFinished(int id, Text startDate, Text endDate, Text remainingTime,
                                                          int levelPlayedCount, int tournamentCount) {
    Track("endgame_tournament_finished", {{"tournament_id", id},
                                          {"start_date", startDate},
                                          {"finish_date", endDate},
                                          {"remaining_time", remainingTime},
                                          {"level", level_},
                                          {"level_played", levelPlayedCount},
                                          {"endgame_id", tournamentCount}});
}

// Amount is what was just won and the total is sent beside it; both come from the caller, and
// nothing here checks that they agree.
void ITrackAPI::TrackEndGameLeaderboardTrophyEarned(int amount, int totalTrophyAmount, int tournamentCount) {
    Track("endgame_trophy_earned",
          {{"amount", amount}, {"total_trophy_amount", totalTrophyAmount}, {"endgame_id", tournamentCount}});
}

void ITrackAPI::TrackEndGameLeaderboardForceUpdateClicked(int tournamentCount) {
    Track("endgame_forceupdate_clicked", {{"endgame_id", tournamentCount}});
}

void ITrackAPI::TrackEndGameLeaderboardInfoTapped(int tournamentCount) {
    Track("endgame_info_tapped", {{"endgame_id", tournamentCount}});
}

// Leaderboards and profile

void ITrackAPI::TrackLeaderboardOpened(Text source) {
    Track("leaderboard_open", {{"source", source}});
}

// The place the profile editor was opened from is part of the event name, here and in the main
// menu method below, so neither sends a source.
void ITrackAPI::TrackEditPanelOpenedFromLeaderBoard() {
    Track("leaderboard_editprofile_open", {});
}

void ITrackAPI::TrackEditPanelOpenedFromMainMenu() {
    Track("mainmenu_editprofile_open", {});
}

// The monthly id comes ready from the caller, unlike the weekly one, which is worked out here from
// a start date.
void ITrackAPI::TrackMonthlyLeaderboardOpened(int monthlyId, Text source) {
    Track("monthly_leaderboard_open", {{"monthly_id", monthlyId}, {"source", source}});
}

void ITrackAPI::TrackMonthlyLeaderboardClosed(int monthlyId) {
    Track("monthly_leaderboard_close", {{"monthly_id", monthlyId}});
}

// Carries the gain, the new total and the current place together, whereas the weekly score event
// sends no place.
void ITrackAPI::TrackMonthlyLeaderboardScoreEarned(int amount, int totalScoreAmount, int monthlyId, int place) {
    Track("monthly_score_earned",
          {{"amount", amount}, {"total_score_amount", totalScoreAmount}, {"monthly_id", monthlyId}, {"place", place}});
}

// The level is an argument here, not the stored level_ that the end-game events use, so the caller
// decides which level is reported.
void ITrackAPI::TrackMonthlyLeaderboardStarted(Text tournamentId, Text startDate, Text finishDate, Text remainingTime,
                                               int level, int monthlyId) {
    Track("monthly_tournament_started", {{"tournament_id", tournamentId},
                                         {"start_date", startDate},
                                         {"finish_date", finishDate},
                                         {"remaining_time", remainingTime},
                                         {"level", level},
                                         {"monthly_id", monthlyId}});
}

// The finish leaves out the remaining time and adds the levels played and the final place.
void ITrackAPI::TrackMonthlyLeaderboardFinished(Text tournamentId, Text startDate, Text finishDate, int level,
                                                int levelPlayed, int monthlyId, int place) {
    Track("monthly_tournament_finished", {{"tournament_id", tournamentId},
                                          {"start_date", startDate},
                                          {"finish_date", finishDate},
                                          {"level", level},
                                          {"level_played", levelPlayed},
                                          {"monthly_id", monthlyId},
                                          {"place", place}});
}

// Weekly callers pass the start date of the very first week, not of the current one; GetWeekId
// counts from it. The id is worked out at the moment of sending, so the same date gives a higher
// id a week later.
void ITrackAPI::TrackWeeklyLeaderboardOpened(Text source, Text firstWeeklyStartDate) {
    Track("weekly_leaderboard_open", {{"source", source}, {"weekly_id", GetWeekId(firstWeeklyStartDate)}});
}

void ITrackAPI::TrackWeeklyLeaderboardClosed(Text firstWeeklyStartDate) {
    Track("weekly_leaderboard_close", {{"weekly_id", GetWeekId(firstWeeklyStartDate)}});
}

// The week id belongs to the time the results are opened. If that is 7 days after the first start,
// the event carries 2, even when the results shown are those of week 1.
void ITrackAPI::TrackWeeklyLeaderboardResultOpened(int place, Text firstWeeklyStartDate) {
    Track("weekly_results_open", {{"place", place}, {"weekly_id", GetWeekId(firstWeeklyStartDate)}});
}

// The key "rewardType" is in camel case, unlike its neighbours, and goes out as it is spelled
// here. The id again follows the time of the claim.
void ITrackAPI::TrackWeeklyLeaderboardRewardClaimed(int place, Text rewardType, Text rewardAmount,
                                                    Text firstWeeklyStartDate) {
    Track("weekly_reward_claim", {{"place", place},
                                  {"rewardType", rewardType},
                                  {"reward_amount", rewardAmount},
                                  {"weekly_id", GetWeekId(firstWeeklyStartDate)}});
}

void ITrackAPI::TrackWeeklyLeaderboardContinueClicked(int place, Text firstWeeklyStartDate) {
    Track("weekly_continue_clicked", {{"place", place}, {"weekly_id", GetWeekId(firstWeeklyStartDate)}});
}

// The start date of this tournament is only passed through as text; the week id comes from the
// separate firstWeeklyStartDate, so swapping the two would change the id.
void ITrackAPI::TrackWeeklyLeaderboardTournamentStarted(Text id, Text startDate, Text endDate, Text remainingTime,
                                                        int level, Text firstWeeklyStartDate) {
    Track("weekly_tournament_started", {{"tournament_id", id},
                                        {"start_date", startDate},
                                        {"finish_date", endDate},
                                        {"remaining_time", remainingTime},
                                        {"level", level},
                                        {"weekly_id", GetWeekId(firstWeeklyStartDate)}});
}

// Sent when the tournament is over, so a finish noticed after the next week has begun is reported
// under that next week's id.
void ITrackAPI::TrackWeeklyLeaderboardTournamentFinished(Text id, Text startDate, Text endDate, int level,
                                                         int levelPlayed, Text firstWeeklyStartDate, int place) {
    Track("weekly_tournament_finished", {{"tournament_id", id},
                                         {"start_date", startDate},
                                         {"finish_date", endDate},
                                         {"level", level},
                                         {"level_played", levelPlayed},
                                         {"weekly_id", GetWeekId(firstWeeklyStartDate)},
                                         {"place", place}});
}

void ITrackAPI::TrackWeeklyLeaderboardScoreEarned(int amount, int totalScoreAmount, Text firstWeeklyStartDate) {
    Track(
        "weekly_score_earned",
        {{"amount", amount}, {"total_score_amount", totalScoreAmount}, {"weekly_id", GetWeekId(firstWeeklyStartDate)}});
}

// Sends no week id, unlike its end-game counterpart, which names its tournament.
void ITrackAPI::TrackWeeklyLeaderboardInfoTapped() {
    Track("weekly_info_tapped", {});
}

}  // namespace game

// What a level reports, with the boosters, power-ups and lives spent on it.

#include "aids/boosters/BoostersManager.h"
#include "aids/lives/LifeController.h"
#include "aids/powerups/PowerUpsConfig.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/progression/LevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/wallet/IWalletAPI.h"
#include "services/analytics/TrackAPI.h"
#include "services/analytics/TrackedValues.h"
#include "social/endgame/EndGameLeaderboardController.h"

namespace game {
namespace {

Ref<ILevelBasedGameplayAPI> Levels() {
    return Service<ILevelBasedGameplayAPI>();
}

int Balance(Currency currency) {
    return Service<IWalletAPI>()->GetBalance(currency);
}

// The start event passes the level it was given, the end events pass the stored `level_`.
std::string Difficulty(int level) {
    return ToString(Levels()->GetLevelDifficulty(level));
}

// Sent as the words BoolText gives, as `isUnlimited` is, and not as a number.
std::string_view IsEndGame() {
    return BoolText(Service<EndGameLeaderboardController>()->IsEndGame());
}

// The tournament count serves as the id, and it is sent whether or not the end game is on. Read it
// together with `is_end_game`.
int EndGameId() {
    return Service<EndGameLeaderboardController>()->endGameTournamentCount;
}

// Looks the count up under the gameplay API's current level id, not under `currentBaseLevelId_`,
// so that level must still be current when the event is sent. A level without an entry counts as
// seen once: no entry gives 1, an entry of 3 gives 3.
int LevelSeenCount() {
    const auto& seenCounts = LevelBasedGameplayAPI::LevelSeenDict();
    const auto entry = seenCounts.find(Levels()->CurrentLevelID());
    return entry == seenCounts.end() ? 1 : entry->second;
}

// Whatever the level timer holds at the moment of the call, so an end event has to go out before
// the timer is reset.
double RemainingTime() {
    return Service<LifeController>()->LevelTimer();
}

// Zero is kept for a player without unlimited lives. While they are on, the value is at least 1,
// so the last moments are not mistaken for that: 0.4 minutes left gives 1, 12.5 gives 12.5.
double UnlimitedLivesMinutes() {
    if (!Service<IWalletAPI>()->IsUnlimited(Currency::Lives)) return 0;
    return std::max(1.0, Service<LifeController>()->LifeTimerRemainingTime().TotalMinutes());
}

}  // namespace

// Economy

void TrackAPI::TrackBombUndoClicked(int price, int balance) {
    // Price and balance are both the caller's; the wallet is not read here.
    Track("bomb_undo_clicked", {{"price", price}, {"coins", balance}});
}

// Whether `coins` is the balance before or after paying depends on when the caller read it.
void TrackAPI::TrackBombUndoPurchased(int price, int balance) {
    Track("bomb_undo_purchased", {{"price", price}, {"coins", balance}});
}

void TrackAPI::TrackBombUndoCannotAfford(int price, int balance) {
    Track("bomb_undo_cannot_afford", {{"price", price}, {"coins", balance}});
}

// Carries no price, so a query over all the bomb undo events cannot rely on that key.
void TrackAPI::TrackBombGiveUp(int balance) {
    Track("bomb_undo_giveup", {{"coins", balance}});
}

// Neither price nor balance goes with a purchase, unlike with one that could not be afforded.
void ITrackAPI::TrackBoosterPurchased(BoosterType type, int count) {
    Track("booster_purchased", {{"booster", NameOf(type)}, {"amount", count}});
}

// The balance goes under `wallet` here, where the bomb undo and refill events call it `coins`.
void ITrackAPI::TrackBoosterCannotAfford(BoosterType type, int count, int price, int balance) {
    Track("booster_cannot_afford",
          {{"booster", NameOf(type)}, {"price", price}, {"wallet", balance}, {"amount", count}});
}

// Only the booster and its payment come from the caller. The level is the stored `level_`, so
// TrackBaseLevelStarted or SetLevel must have run for the current level first.
void TrackAPI::TrackBooster(Text boosterId, Text payment) {
    Track("booster_used", {{"booster_id", boosterId},
                           {"payment", payment},
                           {"mode", kGameplayMode},
                           {"is_end_game", IsEndGame()},
                           {"level", level_},
                           {"level_seen_count", LevelSeenCount()},
                           {"endgame_id", EndGameId()}});
}

void TrackAPI::TrackDoubleBusCompensationClaimed(int amount) {
    Track("compensation_claimed", {{"amount", amount}});
}

// The difference is not sent and has to be worked out: from 100 to 250 is a gain of 150.
void ITrackAPI::TrackCoinRestored(int from, int to) {
    Track("fix_coins_restored", {{"from", from}, {"to", to}});
}

void ITrackAPI::TrackCoinClaimed(int from, int to) {
    Track("fix_coins_claimed", {{"from", from}, {"to", to}});
}

void TrackAPI::TrackShopOpenedFromCoinButton(Text source) {
    Track("shop_opened_through_coin_button", {{"source", source}});
}

// Week and day go out as given, with no shift between counting from zero and from one.
void ITrackAPI::TrackDailyRewardCollected(int week, int day) {
    Track("daily_reward_claimed", {{"week", week}, {"day", day}});
}

// Levels

void TrackAPI::TrackBaseLevelStarted(int level, Text levelId) {
    // The level and its id are stored before anything is sent, because the completed, failed,
    // first-try and win-count events take no level of their own and report these two.
    level_ = level;
    currentBaseLevelId_ = levelId;
    // The gold is the balance at the start, and the revision number is fixed at 0. With the seen
    // count and the end-game id, that makes four integers, the most this call takes, so a further
    // number would have to go as a double.
    Orvanthe::LevelStarted(level, levelId,
                           Params::New()
                               .Set("level_type", Levels()->GetCurrentLevelType())
                               .Set("difficulty", Difficulty(level))
                               .Set("is_end_game", IsEndGame())
                               .Set("current_gold", Balance(Currency::Coins))
                               .Set("revision_number", 0)
                               .Set("level_seen_count", LevelSeenCount())
                               .Set("endgame_id", EndGameId()));
}

// Needs TrackBaseLevelStarted before it, for the level and its id. Type, moves and fails are read
// from the gameplay API now, so send this before that API moves on to the next level. The elapsed
// time is converted to a double because moves, fails, seen count and end-game id already fill the
// four integers.
void TrackAPI::TrackLevelCompleted(int elapsedTime) {
    Orvanthe::LevelCompleted(level_, currentBaseLevelId_,
                             Params::New()
                                 .Set("level_type", Levels()->GetCurrentLevelType())
                                 .Set("difficulty", Difficulty(level_))
                                 .Set("is_end_game", IsEndGame())
                                 .Set("move_count", Levels()->LevelPassengerMovedCount())
                                 .Set("fail_count", Levels()->GetCurrentLevelTotalFailedCount())
                                 .Set("level_seen_count", LevelSeenCount())
                                 .Set("endgame_id", EndGameId())
                                 .Set("remaining_time", RemainingTime())
                                 .Set("elapsed_time", double(elapsedTime)));
}

// Sends what a completed level sends, and adds the reason, the lifetime fail count and the share
// of the level that was solved. The fail count is read at the time of the call, so whether it
// includes this failure depends on whether the caller has counted it yet.
void TrackAPI::TrackLevelFailed(LevelFailReason reason, int elapsedTime) {
    // The four integers are taken, which is why the end-game id goes as a double here.
    Orvanthe::LevelFailed(level_, currentBaseLevelId_,
                          Params::New()
                              .Set("level_type", Levels()->GetCurrentLevelType())
                              .Set("reason", ToString(reason))
                              .Set("difficulty", Difficulty(level_))
                              .Set("is_end_game", IsEndGame())
                              .Set("move_count", Levels()->LevelPassengerMovedCount())
                              .Set("fail_count", Levels()->GetCurrentLevelTotalFailedCount())
                              .Set("life_time_fail_count", PlayerPrefsManager::GetLifeTimeFailCount())
                              .Set("level_seen_count", LevelSeenCount())
                              .Set("endgame_id", double(EndGameId()))
                              .Set("remaining_time", RemainingTime())
                              .Set("solved_percentage", double(Levels()->LevelSolvedPercentage()))
                              .Set("elapsed_time", double(elapsedTime)));
}

void ITrackAPI::TrackLevelRestart(int lives) {
    Track("level_restart", {{"lives", lives}});
}

// Reports the stock at one of two moments: `true` gives "levelstart", `false` gives
// "levelcompleted", so a failed level has no value of its own. The end-game and extra-seconds
// entries are constants and say nothing about the player. `loop_level` pairs "active" with
// "false", so a filter for "true" finds nothing.
void TrackAPI::TrackUserInventory(bool isLevelStart) {
    const auto boosters = Service<BoostersManager>();
    Track("user_inventory", {{"EndGame_Active", "not_active"},
                             {"extra_seconds", ""},
                             {"level_status", isLevelStart ? "levelstart" : "levelcompleted"},
                             {"loop_level", Levels()->IsOnLoopLevels() ? "active" : "false"},
                             {"lives", Balance(Currency::Lives)},
                             {"undo", boosters->Count(BoosterType::Undo)},
                             {"extra_tile", boosters->Count(BoosterType::AddSlots)},
                             {"pick_passenger", boosters->Count(BoosterType::PickPassenger)},
                             {"coin", double(Balance(Currency::Coins))},
                             {"infinity_life", UnlimitedLivesMinutes()}});
}

void ITrackAPI::TrackOpenedFirstTime(int level) {
    Track("home_menu_opened_first_time", {{"level", level}});
}

// Takes the level from the gameplay API and not from `level_`, so it works before any level has
// been started in this run.
void TrackAPI::TrackMainMenuLanded() {
    Track("main_menu_landed", Levels()->CurrentLevel(), {});
}

// `firstTry` is already text and goes out unchanged, so the caller picks the wording.
void TrackAPI::TrackLevelCompletedFirstTry(Text firstTry) {
    Track("first_try_win", {{"level", level_}, {"level_id", currentBaseLevelId_}, {"first_try", firstTry}});
}

void TrackAPI::TrackLevelCompletedConsecutiveWinCount(int count) {
    Track("consecutive_win_count",
          {{"level", level_}, {"level_id", currentBaseLevelId_}, {"consecutive_count", count}});
}

// Changes the number alone and sends nothing. The level id stays that of the last started level
// until TrackBaseLevelStarted sets both.
void TrackAPI::SetLevel(int level) {
    level_ = level;
}

// Level fail and lives

void TrackAPI::TrackOutOfLivesRefillCannotAfford(int price, int balance) {
    Track("outoflives_coinrefill_cannot_afford", {{"price", price}, {"coins", balance}});
}

void TrackAPI::TrackOutOfLivesRefillPurchased(int price, int balance) {
    Track("outoflives_coinrefill_purchased", {{"price", price}, {"coins", balance}});
}

void TrackAPI::TrackOutOfLivesRefillClicked(int price, int balance) {
    Track("outoflives_coinrefill_clicked", {{"price", price}, {"coins", balance}});
}

// Price and balance here are those of the coin refill, as the caller gives them; watching the ad
// has no entry of its own.
void TrackAPI::TrackOutOfLivesWatchAdsClicked(int price, int balance) {
    Track("outoflives_watchads_clicked", {{"price", price}, {"coins", balance}});
}

// Everything comes from the caller, including the lives as text, and neither `level_` nor the
// stored id is used. Several integers stand side by side, so a swapped pair would compile and be
// reported under the wrong keys.
void TrackAPI::TrackFailGiveUp(Text levelType, Text livesRemaining, Text difficulty, int moveCount, int failCount,
                               int revisionNumber, int levelId, double remainingTime, double solvedPercentage) {
    Track("level_give_up", {{"level_type", levelType},
                            {"lives", livesRemaining},
                            {"difficulty", difficulty},
                            {"move_count", moveCount},
                            {"fail_count", failCount},
                            {"revision_number", revisionNumber},
                            {"level_id", levelId},
                            {"remaining_time", remainingTime},
                            {"solved_percentage", solvedPercentage}});
}

// Lives come before the balance in the parameters but after it in the event. Both are integers, so
// check the order at the call. The name's capital K is part of the event.
void TrackAPI::TrackFailKeepPlayingClicked(int lives, int balance, LevelFailReason reason) {
    Track("Keepplaying_clicked", {{"coins", balance}, {"lives", lives}, {"reason", ToString(reason)}});
}

// The end-game values are read here, while the rest, the seen count included, is passed in. The
// end-game id goes as text, though `booster_used` sends it as an integer and the failed event as a
// double, so comparing them needs a conversion.
void TrackAPI::TrackExtraTimePurchased(Text levelType, LevelFailReason reason, int offerStage, int failCount,
                                       int revisionNumber, double solvedPercentage, int levelSeenCount) {
    Track("extra_time_purchased", {{"level_type", levelType},
                                   {"reason", ToString(reason)},
                                   {"is_end_game", IsEndGame()},
                                   {"endgame_id", std::to_string(EndGameId())},
                                   {"offer_stage", offerStage},
                                   {"fail_count", failCount},
                                   {"revision_number", revisionNumber},
                                   {"level_seen_count", levelSeenCount},
                                   {"solved_percentage", solvedPercentage}});
}

void TrackAPI::TrackFailKeepPlayingCannotAfford(int lives, int balance, LevelFailReason reason) {
    Track("Keepplaying_cannot_afford", {{"coins", balance}, {"lives", lives}, {"reason", ToString(reason)}});
}

// Power-ups

void TrackAPI::TrackPowerUpTutorialShown(int powerUpId) {
    // The power-up events send the tracking name in place of the numeric id, so changing a name in
    // PowerUpTrackingName splits that power-up's figures.
    Track("powerup_tutorial_shown", {{"powerup", PowerUpTrackingName(powerUpId)}});
}

void TrackAPI::TrackPowerUpTutorialCompleted(int powerUpId) {
    Track("powerup_tutorial_completed", {{"powerup", PowerUpTrackingName(powerUpId)}});
}

void TrackAPI::TrackPowerUpUnlimitedActivation(int powerUpId) {
    Track("powerup_unlimited_activated", {{"powerup", PowerUpTrackingName(powerUpId)}});
}

void TrackAPI::TrackPowerUpUnlimitedDeactivation(int powerUpId) {
    Track("powerup_unlimited_deactivated", {{"powerup", PowerUpTrackingName(powerUpId)}});
}

// Use count and remaining amount are the caller's, so it decides whether the amount is taken
// before or after this use.
void TrackAPI::TrackPowerUpUsed(int powerUpId, int useCount, int remainingAmount, bool isUnlimited) {
    Track("powerup_used", {{"powerup", PowerUpTrackingName(powerUpId)},
                           {"use_count", useCount},
                           {"remaining_amount", remainingAmount},
                           {"isUnlimited", BoolText(isUnlimited)}});
}

void TrackAPI::TrackPowerUpShopOpened(int powerUpId, int remainingAmount) {
    Track("powerup_shop_opened", {{"powerup", PowerUpTrackingName(powerUpId)}, {"remaining_amount", remainingAmount}});
}

void TrackAPI::TrackPowerUpPurchased(int powerUpId, int purchasedAmount) {
    Track("powerup_purchased", {{"powerup", PowerUpTrackingName(powerUpId)}, {"purchased_amount", purchasedAmount}});
}

// The amount is what the player tried to buy, although its key is the same `purchased_amount` as
// in a completed purchase. Only the event's name tells the two apart.
void TrackAPI::TrackPowerUpCannotAfford(int powerUpId, int purchasedAmount, int price, int balance) {
    Track("powerup_cannot_afford", {{"powerup", PowerUpTrackingName(powerUpId)},
                                    {"price", price},
                                    {"wallet", balance},
                                    {"purchased_amount", purchasedAmount}});
}

}  // namespace game

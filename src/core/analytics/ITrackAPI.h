#pragma once

#include "Prelude.h"
#include "core/sdk/Params.h"

namespace game {

enum class BoosterType;
enum class RewardedVideoSource;
enum class BusSkin;
enum class LevelFailReason;

/// The analytics vocabulary that the game shares. Each operation makes exactly one call of the publisher's SDK,
/// through the few primitives at the bottom; the names and parameters are in the `...Events.cpp` files. A feature
/// whose events are its own names them in its folder and sends them through `Track` or `TrackOffer`. The operations
/// that core, the board, the aids and the flow send are virtual: the services' `TrackAPI`, registered as this
/// interface, defines them, so that those floors call nothing above their own.
class ITrackAPI {
public:
    using Text = std::string_view;

    virtual ~ITrackAPI() = default;

    // End-game tournament
    void TrackEndGameLeaderboardEnterButtonTapped(int tournamentCount);
    void TrackEndGameLeaderboardOpened(int tournamentCount);
    void TrackEndGameLeaderboardClosed(int tournamentCount);
    void TrackEndGameLeaderboardResultOpened(int rank, int tournamentCount);
    void TrackEndGameLeaderboardClaimTapped(int rank, int rewardAmount, int tournamentCount);
    void TrackEndGameLeaderboardContinueTapped(int rank, int tournamentCount);
    void TrackEndGameLeaderboardTournamentStarted(Text id, Text startDate, Text endDate, Text remainingTime,
                                                  int tournamentCount);
    void TrackEndGameLeaderboardTournamentFinished(int id, Text startDate, Text endDate, Text remainingTime,
                                                   int levelPlayedCount, int tournamentCount);
    void TrackEndGameLeaderboardTrophyEarned(int amount, int totalTrophyAmount, int tournamentCount);
    void TrackEndGameLeaderboardForceUpdateClicked(int tournamentCount);
    void TrackEndGameLeaderboardInfoTapped(int tournamentCount);

    // Timed offers
    void IAPOfferShown(Text productId, bool forced);
    void IAPOfferClaimed(Text productId, bool forced);
    void IAPOfferClosed(Text productId, bool forced);

    // Leaderboards and profile
    void TrackLeaderboardOpened(Text source);
    void TrackEditPanelOpenedFromLeaderBoard();
    void TrackEditPanelOpenedFromMainMenu();
    void TrackMonthlyLeaderboardOpened(int monthlyId, Text source);
    void TrackMonthlyLeaderboardClosed(int monthlyId);
    void TrackMonthlyLeaderboardScoreEarned(int amount, int totalScoreAmount, int monthlyId, int place);
    void TrackMonthlyLeaderboardStarted(Text tournamentId, Text startDate, Text finishDate, Text remainingTime,
                                        int level, int monthlyId);
    void TrackMonthlyLeaderboardFinished(Text tournamentId, Text startDate, Text finishDate, int level, int levelPlayed,
                                         int monthlyId, int place);
    void TrackWeeklyLeaderboardOpened(Text source, Text firstWeeklyStartDate);
    void TrackWeeklyLeaderboardClosed(Text firstWeeklyStartDate);
    void TrackWeeklyLeaderboardResultOpened(int place, Text firstWeeklyStartDate);
    void TrackWeeklyLeaderboardRewardClaimed(int place, Text rewardType, Text rewardAmount, Text firstWeeklyStartDate);
    void TrackWeeklyLeaderboardContinueClicked(int place, Text firstWeeklyStartDate);
    void TrackWeeklyLeaderboardTournamentStarted(Text id, Text startDate, Text endDate, Text remainingTime, int level,
                                                 Text firstWeeklyStartDate);
    void TrackWeeklyLeaderboardTournamentFinished(Text id, Text startDate, Text endDate, int level, int levelPlayed,
                                                  Text firstWeeklyStartDate, int place);
    void TrackWeeklyLeaderboardScoreEarned(int amount, int totalScoreAmount, Text firstWeeklyStartDate);
    void TrackWeeklyLeaderboardInfoTapped();

    // Ads
    void TrackRewardedVideoImpression(RewardedVideoSource source);
    void TrackRewardedVideoCompleted(RewardedVideoSource source);
    void TrackRewardedVideoClicked(RewardedVideoSource source);
    void TrackInterstitialAds();
    void TrackAdIsNotReady(Text adType, Text source);

    // Economy
    virtual void TrackBombUndoClicked(int price, int balance) = 0;
    virtual void TrackBombUndoPurchased(int price, int balance) = 0;
    virtual void TrackBombUndoCannotAfford(int price, int balance) = 0;
    virtual void TrackBombGiveUp(int balance) = 0;
    void TrackBoosterPurchased(BoosterType type, int count);
    void TrackBoosterCannotAfford(BoosterType type, int count, int price, int balance);
    virtual void TrackBooster(Text boosterId, Text payment) = 0;
    virtual void TrackDoubleBusCompensationClaimed(int amount) = 0;
    void TrackCoinRestored(int from, int to);
    void TrackCoinClaimed(int from, int to);
    virtual void TrackShopOpenedFromCoinButton(Text source) = 0;
    void TrackDailyRewardCollected(int week, int day);

    // Levels
    virtual void TrackBaseLevelStarted(int level, Text levelId) = 0;
    virtual void TrackLevelCompleted(int elapsedTime) = 0;
    virtual void TrackLevelFailed(LevelFailReason reason, int elapsedTime) = 0;
    void TrackLevelRestart(int lives);
    virtual void TrackUserInventory(bool isLevelStart) = 0;
    void TrackOpenedFirstTime(int level);
    virtual void TrackMainMenuLanded() = 0;
    virtual void TrackLevelCompletedFirstTry(Text firstTry) = 0;
    virtual void TrackLevelCompletedConsecutiveWinCount(int count) = 0;
    virtual void SetLevel(int level) = 0;

    // Level fail and lives
    virtual void TrackOutOfLivesRefillCannotAfford(int price, int balance) = 0;
    virtual void TrackOutOfLivesRefillPurchased(int price, int balance) = 0;
    virtual void TrackOutOfLivesRefillClicked(int price, int balance) = 0;
    virtual void TrackOutOfLivesWatchAdsClicked(int price, int balance) = 0;
    virtual void TrackFailGiveUp(Text levelType, Text livesRemaining, Text difficulty, int moveCount, int failCount,
                                 int revisionNumber, int levelId, double remainingTime, double solvedPercentage) = 0;
    virtual void TrackFailKeepPlayingClicked(int lives, int balance, LevelFailReason reason) = 0;
    /// Says too whether the end game runs, and its tournament.
    virtual void TrackExtraTimePurchased(Text levelType, LevelFailReason reason, int offerStage, int failCount,
                                         int revisionNumber, double solvedPercentage, int levelSeenCount) = 0;
    virtual void TrackFailKeepPlayingCannotAfford(int lives, int balance, LevelFailReason reason) = 0;

    // No-ads
    void TrackNoAdsUITapped();
    void TrackNoAdsAutomaticallyOffered();
    void TrackNoAdsAccepted();
    void TrackNoAdsRejected();

    // Power-ups
    virtual void TrackPowerUpTutorialShown(int powerUpId) = 0;
    virtual void TrackPowerUpTutorialCompleted(int powerUpId) = 0;
    virtual void TrackPowerUpUnlimitedActivation(int powerUpId) = 0;
    virtual void TrackPowerUpUnlimitedDeactivation(int powerUpId) = 0;
    virtual void TrackPowerUpUsed(int powerUpId, int useCount, int remainingAmount, bool isUnlimited) = 0;
    virtual void TrackPowerUpShopOpened(int powerUpId, int remainingAmount) = 0;
    virtual void TrackPowerUpPurchased(int powerUpId, int purchasedAmount) = 0;
    virtual void TrackPowerUpCannotAfford(int powerUpId, int purchasedAmount, int price, int balance) = 0;

    // Settings, shop and skins
    virtual void TrackColorBlindActivated(Text isActive) = 0;
    void TrackShopOpened();
    void TrackSkinsOpened();
    void ProductTapped(Text productId, Text source);
    /// A store purchase has been paid for and granted.
    void TrackProductPurchased(Text productId, Text source, double price, Text currency);
    void TrackSaleButtonTapped();
    void TrackSkinPurchased(BusSkin skin, Text source);
    void TrackSkinEquipped(BusSkin skin, Text source);
    virtual void TrackCoinChange(Text source, int from, int to) = 0;
    virtual void TrackBoosterChange(BoosterType boosterType, Text source, int from, int to) = 0;

    // VIP offer
    void TrackVIPOfferAccepted();
    void TrackVIPOfferRejected();
    void TrackVIPOfferShown();

    /// A loosely typed parameter. Only the first three kinds are sent; the others reach the log alone.
    using Value = std::variant<int, double, Text, bool, float, int64_t, std::monostate>;
    using Fields = std::initializer_list<std::pair<Text, Value>>;

    /// Sends a named event and writes it to the device log. A feature whose events are its own, such as a live
    /// event, names them in its folder and sends them through this.
    void Track(Text name, Fields fields) { Track(name, level_, fields); }

    /// Sends no parameter bag and writes no log line.
    virtual void Track(Text name) = 0;

    /// An offer's event, stamped with the progression's level, as offers open while `level_` may still be the level
    /// just won. The name ends in whether the offer opened by itself ("_forced") or was asked for ("_mainmenu").
    void TrackOffer(Text name, bool forced, Fields fields);
    /// Stamped the same, under the name as it is.
    void TrackOffer(Text name, Fields fields);

protected:
    virtual void Track(Text name, int level, Fields fields) = 0;
    virtual void TrackTransaction(Text type, Text source, int amount, int finalAmount) = 0;

    /// Stamped on events and transactions: the level being played, or on the home screen the next one.
    int level_ = 0;
    /// The id of the level file being played.
    std::string currentBaseLevelId_;

private:
    void TrackRewardedVideo(RewardedVideoSource source, Text step);
};

}  // namespace game

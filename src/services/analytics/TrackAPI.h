/*
 * Declares the component that stands behind ITrackAPI. Its Track overloads and TrackTransaction
 * are the exits to the SDK; the event methods choose names and values and hand them over. The
 * using-declaration matters because the overloads declared here would otherwise hide those of the
 * interface.
 */
#pragma once

#include "Prelude.h"
#include "core/analytics/ITrackAPI.h"

namespace game {

/// Hands the catalogue's events to the publisher's SDK, and echoes them to the device log.
class TrackAPI : public Component, public ITrackAPI {
public:
    using ITrackAPI::Track;
    // For callers that know the level themselves, as TrackOffer does; level_ is neither read nor
    // changed.
    void Track(Text name, int level, Fields fields) override;
    // Not an override, so it can be called only through a TrackAPI and not through the interface.
    // Reports under level_.
    void Track(Text name, const Params& parameters);
    // Sends the name with level_ and no parameters, and writes nothing to the log.
    void Track(Text name) override;
    // The amount is the signed change and finalAmount is the balance after it: using one of three
    // boosters is -1 and 2.
    void TrackTransaction(Text type, Text source, int amount, int finalAmount) override;

    // The operations that the floors below the services send; the names and parameters are in the `...Events.cpp`
    // files.
    void TrackBombUndoClicked(int price, int balance) override;
    void TrackBombUndoPurchased(int price, int balance) override;
    void TrackBombUndoCannotAfford(int price, int balance) override;
    void TrackBombGiveUp(int balance) override;
    void TrackBooster(Text boosterId, Text payment) override;
    void TrackDoubleBusCompensationClaimed(int amount) override;
    void TrackShopOpenedFromCoinButton(Text source) override;
    void TrackBaseLevelStarted(int level, Text levelId) override;
    void TrackLevelCompleted(int elapsedTime) override;
    void TrackLevelFailed(LevelFailReason reason, int elapsedTime) override;
    void TrackUserInventory(bool isLevelStart) override;
    void TrackMainMenuLanded() override;
    void TrackLevelCompletedFirstTry(Text firstTry) override;
    void TrackLevelCompletedConsecutiveWinCount(int count) override;
    void SetLevel(int level) override;
    void TrackOutOfLivesRefillCannotAfford(int price, int balance) override;
    void TrackOutOfLivesRefillPurchased(int price, int balance) override;
    void TrackOutOfLivesRefillClicked(int price, int balance) override;
    void TrackOutOfLivesWatchAdsClicked(int price, int balance) override;
    void TrackFailGiveUp(Text levelType, Text livesRemaining, Text difficulty, int moveCount, int failCount,
                         int revisionNumber, int levelId, double remainingTime, double solvedPercentage) override;
    void TrackFailKeepPlayingClicked(int lives, int balance, LevelFailReason reason) override;
    void TrackExtraTimePurchased(Text levelType, LevelFailReason reason, int offerStage, int failCount,
                                 int revisionNumber, double solvedPercentage, int levelSeenCount) override;
    void TrackFailKeepPlayingCannotAfford(int lives, int balance, LevelFailReason reason) override;
    void TrackPowerUpTutorialShown(int powerUpId) override;
    void TrackPowerUpTutorialCompleted(int powerUpId) override;
    void TrackPowerUpUnlimitedActivation(int powerUpId) override;
    void TrackPowerUpUnlimitedDeactivation(int powerUpId) override;
    void TrackPowerUpUsed(int powerUpId, int useCount, int remainingAmount, bool isUnlimited) override;
    void TrackPowerUpShopOpened(int powerUpId, int remainingAmount) override;
    void TrackPowerUpPurchased(int powerUpId, int purchasedAmount) override;
    void TrackPowerUpCannotAfford(int powerUpId, int purchasedAmount, int price, int balance) override;
    // The state arrives as text and is sent as it comes, so the caller decides its spelling.
    void TrackColorBlindActivated(Text isActive) override;
    // Takes the balances before and after, not the change; the difference is worked out inside.
    void TrackCoinChange(Text source, int from, int to) override;
    // Works like the coin change, with the booster's type turned into a transaction name by
    // TransactionType.
    void TrackBoosterChange(BoosterType boosterType, Text source, int from, int to) override;

private:
    // Registers this object under ITrackAPI, so lookups of that service succeed only after this
    // has run.
    void OnCreate() override;
    // Reads the current level once, which needs the gameplay service to be registered by then.
    void Start() override;
};

}  // namespace game

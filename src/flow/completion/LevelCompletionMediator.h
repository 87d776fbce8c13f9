#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"
#include "core/wallet/IWalletAPI.h"

namespace game {

class LevelCompletedPopupViewV2;
struct GrantPlace;

/// What follows a won level: the confetti, the coins and the popup that pays them, the win counters and the reports.
class LevelCompletionMediator : public Component {
public:
    /// Called once a won level. `onCompleted` runs once, after the popup has gone.
    void StartBaseLevelCompletionFlow(Action onCompleted);
    /// Stores a win whose popup was never shown, as the popup's base claim would leave it, and shows the coins.
    void StoreWinWithoutPopup();
    /// The coins that the level about to be counted as won pays, before any multiplier.
    int BaseReward() const;

    Ref<LevelCompletedPopupViewV2> view;
    Ref<ParticleSystem> confettis;

private:
    /// One win, from the frame that stores it to the popup's close.
    struct Win {
        /// What the popup shows, and what the base claim pays: twice that while the doubling period runs.
        int shownReward = 0;
        int reward = 0;
        /// Coins of this win already in the wallet.
        int paid = 0;
        int finishedLevel = 0;
        LevelDifficulty difficulty = LevelDifficulty::Easy;
        int from = 0;
        Action onCompleted;
    };

    void OnCreate() override;
    /// Everything that the win changes in the save, in the frame of the win; what follows only shows it.
    void StoreWin(Win& run);
    void ShowPopup(std::shared_ptr<Win> run);
    /// Whether the level was won at its first try.
    bool SendFirstTryEvent();
    void CountWin(bool isFirstTry);
    void OnBaseRewardRequested(std::shared_ptr<Win> run);
    void OnMultiplierRewardRequested(std::shared_ptr<Win> run, float multiplier);
    /// Brings this win's coins in the wallet up to `total`, without showing them yet.
    static void Grant(Win& run, int total, const GrantPlace& place);
    static void ReportClaim(const Win& run, std::string_view source);
    void CloseAfterDelay(std::shared_ptr<Win> run);

    float defaultConfettiPositionX_ = 0;
};

}  // namespace game

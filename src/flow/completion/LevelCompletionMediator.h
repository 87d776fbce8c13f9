#pragma once

#include "Prelude.h"
#include "core/wallet/IWalletAPI.h"

namespace game {

class LevelCompletedPopupViewV2;

/// What follows a won level: the confetti, the coins and the popup that pays them, the win counters and the reports.
class LevelCompletionMediator : public Component {
public:
    /// Called once a won level. `onCompleted` runs once, after the popup has gone.
    void StartBaseLevelCompletionFlow(Action onCompleted);
    /// The coins that the level about to be counted as won pays, before any multiplier.
    int BaseReward() const;

    Ref<LevelCompletedPopupViewV2> view;
    Ref<ParticleSystem> confettis;

private:
    /// One win, from the popup to its close.
    struct Win {
        int reward = 0;
        int finishedLevel = 0;
        int from = 0;
        Action onCompleted;
    };

    void OnCreate() override;
    void ShowPopup(std::shared_ptr<Win> run);
    void SendFirstTryEvent();
    void CountWin();
    void OnBaseRewardRequested(std::shared_ptr<Win> run);
    void OnMultiplierRewardRequested(std::shared_ptr<Win> run, float multiplier);
    void Grant(const std::shared_ptr<Win>& run, int amount, WalletUpdateReason reason, std::string_view source);
    void CloseAfterDelay(std::shared_ptr<Win> run);

    float defaultConfettiPositionX_ = 0;
};

}  // namespace game

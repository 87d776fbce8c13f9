#pragma once

#include "Prelude.h"
#include "board/level/LevelConfig.h"
#include "shop/vip/VIPConfig.h"

namespace game {

class LevelCompletedPopupView;
struct GrantPlace;

/// Puts a VIP passenger into listed levels, and offers a coin reward once it has left.
class VIPMediator : public Component {
public:
    static constexpr const char* kLastLevelKey = "VIP_LAST_LEVEL_GET";

    LevelStages ApplyVIP(const LevelStages& levelConfigs);
    std::shared_ptr<LevelConfig> ApplyVIP(const std::shared_ptr<LevelConfig>& levelConfig);
    bool HasVIP(int levelId);
    void HandleVIPPassengerLeft();

    /// The older popup of a win, with the swinging multiplier.
    Ref<LevelCompletedPopupView> offerView;
    Event<> OnVIPOfferStarted;
    /// Whether the claim was multiplied.
    Event<bool> OnVIPOfferCompleted;

private:
    void OnCreate() override;
    void Start() override;
    const VIPConfig& Config();
    void HandleBaseTapped();
    void HandleMultiplierTapped(float multiplier);
    // A claim is paid and stored in the frame that decides it; its coin flight only shows it, and a kill during the
    // flight loses nothing and leaves no offer to be claimed again.
    /// The regular reward; a claim that follows a failed video leaves the offer to come back on a replay.
    void PayRegular(bool storesClaim);
    void PayMultiplied(float multiplier, const GrantPlace& place);
    /// After the regular coins have flown. An interstitial shown then leaves the offer to come back, as if the claim
    /// had stored nothing: the key goes back to `lastLevel`.
    void FinishRegular(bool storedClaim, int lastLevel);
    void FinishMultiplied();
    void RestoreHud();

    std::shared_ptr<VIPConfig> config_;
    int baseReward_ = 0;
    int level_ = 0;
};

}  // namespace game

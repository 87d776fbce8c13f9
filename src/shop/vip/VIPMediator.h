#pragma once

#include "Prelude.h"
#include "board/level/LevelConfig.h"
#include "shop/vip/VIPConfig.h"

namespace game {

class LevelCompletedPopupView;
enum class WalletUpdateReason;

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
    /// The regular reward, after its coins have flown; a claim that an interstitial follows stores nothing.
    void ClaimRegular(bool storesClaim);
    void ClaimMultiplied(float multiplier, WalletUpdateReason reason, std::string_view source);
    void RestoreHud();

    std::shared_ptr<VIPConfig> config_;
    int baseReward_ = 0;
    int startBalance_ = 0;
    int level_ = 0;
};

}  // namespace game

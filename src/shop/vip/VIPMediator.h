#pragma once

#include "Prelude.h"
#include "board/level/LevelConfig.h"
#include "shop/vip/VIPConfig.h"

namespace game {

class VIPOfferView;
enum class WalletUpdateReason;

/// Puts a VIP passenger into listed levels, and offers a coin reward once it has left.
class VIPMediator : public Component {
public:
    static constexpr const char* kLastLevelKey = "VIP_LAST_LEVEL_GET";
    /// What the multiplied claim multiplies by.
    static constexpr int kMultiplier = 3;

    LevelStages ApplyVIP(const LevelStages& levelConfigs);
    std::shared_ptr<LevelConfig> ApplyVIP(const std::shared_ptr<LevelConfig>& levelConfig);
    bool HasVIP(int levelId);
    void HandleVIPPassengerLeft();

    Ref<VIPOfferView> offerView;
    Event<> OnVIPOfferStarted;
    /// Whether the claim was multiplied.
    Event<bool> OnVIPOfferCompleted;

private:
    void OnCreate() override;
    void Start() override;
    const VIPConfig& Config();
    void ClaimRegular(bool storesClaim);
    void ClaimMultiplied(WalletUpdateReason reason, std::string_view source);
    void Finish(bool storesClaim, bool multiplied);
    void RestoreHud();

    std::shared_ptr<VIPConfig> config_;
    int baseReward_ = 0;
    int startBalance_ = 0;
    int level_ = 0;
};

}  // namespace game

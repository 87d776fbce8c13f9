#pragma once

#include "Prelude.h"
#include "core/widgets/CompoundText.h"
#include "events/win_streak/WinStreakConfig.h"

namespace game {

class RewardUI;
class WinStreakManager;

/// One tier of the win streak's column: its share of the track, its notch or checkpoint mark and, on a checkpoint,
/// the chest with its claim button and the bubble that lists what it holds.
class WinStreakTier : public Component {
public:
    void Initialize(Ref<WinStreakManager> manager, int index, std::optional<WinStreakNewCheckpointConfig> config);
    /// The look that follows from the stored tier.
    void UpdateUI();
    /// The share of the track that is filled, at once.
    void SetFill(float value);
    void ShowClaimButton();
    /// The claim button's action: the chest's rewards are granted and it is stored as opened in this frame.
    void GiveReward();
    void OnChestClicked();
    void HideInfo();

    int Index() const { return index_; }
    bool IsCheckpoint() const { return config_.has_value(); }
    const std::optional<WinStreakNewCheckpointConfig>& Config() const { return config_; }
    bool IsClaimed() const;

    Ref<Object> fill;
    float fullHeight = 0;
    Ref<Object> defaultNotch, filledNotch;
    Ref<Object> defaultCheckpoint, filledCheckpoint;
    Ref<CompoundText> tierNumber;
    Ref<Object> chest;
    Ref<ui::Image> chestImage;
    Ref<ui::Button> chestButton;
    Ref<ui::Button> claimButton;
    /// What the chest holds, one cell a reward, as far as there are cells; each in a place of its own on a row.
    std::vector<Ref<RewardUI>> rewardCells;
    Ref<Object> notReached;
    Ref<Object> normalPlatform, finalPlatform;
    Ref<Object> rewardGlow;
    Ref<Object> info;
    Ref<ui::Text> infoText;
    Ref<ParticleSystem> chestOpenEffect;

private:
    void ShowRewards(const std::vector<RewardData>& rewards);
    static std::string ChestSprite(const std::string& chestTier, bool opened);

    Ref<WinStreakManager> manager_;
    int index_ = 0;
    std::optional<WinStreakNewCheckpointConfig> config_;
    bool wired_ = false;
};

}  // namespace game

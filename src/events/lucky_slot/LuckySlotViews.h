#pragma once
// The chests of the lucky slot's points bar.

#include "Prelude.h"
#include "events/lucky_slot/LuckySlotConfig.h"

namespace game {

class LuckySlotManager;
class RewardUI;

/// A chest on the points bar; a tap on one that is not paid yet shows what it holds.
class LuckySlotBarCheckPoint : public Component {
public:
    void Initialize(Ref<LuckySlotManager> manager, const LuckySlotBarCheckpointData& data);
    void SetClaimed(bool value);
    void ControlInfoPanel(bool visible);
    bool IsClaimed() const { return claimed_; }

    Ref<ui::Button> button;
    Ref<RewardUI> reward;
    Ref<ui::Text> pointLabel;
    Ref<Object> claimedBackground;
    Ref<Object> infoPanel;
    Ref<Object> infoItems;

private:
    void OnClicked();

    Ref<LuckySlotManager> manager_;
    RewardUIChestType chestType_ = RewardUIChestType::None;
    bool claimed_ = false;
};

}  // namespace game

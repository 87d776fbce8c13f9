/*
 * Drives a chest on the points bar: its price in points, its reward, its claimed look and the info
 * panel a tap opens. Initialize has to run first, since SetClaimed depends on the chest type it
 * stores and a tap goes to the manager it stores.
 */
#include "events/lucky_slot/LuckySlotViews.h"

#include "art/Kit.h"
#include "core/hub/GamePlayActions.h"
#include "core/pool/SimpleObjectPool.h"
#include "events/lucky_slot/LuckySlotManager.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {

namespace {

constexpr float kInfoCellScale = 0.45f;

const PoolTemplate kChestContent{"LuckySlotChestContent", [](Ref<Object> parent) -> Target {
                                     const Ref<RewardUI> cell = BuildRewardCell(parent, "ChestContent");
                                     cell->Initialize();
                                     return cell;
                                 }};

}  // namespace

void LuckySlotBarCheckPoint::Initialize(Ref<LuckySlotManager> manager, const LuckySlotBarCheckpointData& data) {
    manager_ = std::move(manager);
    pointLabel->SetText(std::to_string(data.Value));
    button->onClick.Add(this, &LuckySlotBarCheckPoint::OnClicked);
    // A chest type that can't be read counts as None, a reward without a chest, and then the info
    // panel gets no cells.
    chestType_ = ReadRewardUIChestType(data.RewardData.ChestType).value_or(RewardUIChestType::None);
    reward->SetData(data.RewardData, "animation");
    if (chestType_ == RewardUIChestType::None) return;
    PlaceRewardCells(ui::Node(infoItems), kChestContent, data.RewardData.Rewards, kInfoCellScale);
}

void LuckySlotBarCheckPoint::SetClaimed(bool value) {
    claimed_ = value;
    claimedBackground->SetActive(value);
    if (value && chestType_ != RewardUIChestType::None) reward->SetChestRewardOpened("animation");
}

void LuckySlotBarCheckPoint::ControlInfoPanel(bool visible) {
    infoPanel->SetActive(visible);
    if (visible) kit::KeepOnScreen(infoPanel);
}

void LuckySlotBarCheckPoint::OnClicked() {
    manager_->OnCheckPointInfoPanelOpened(this);
    // The panel's state is read after the manager call, so the toggle follows whatever that call
    // left.
    if (!claimed_) ControlInfoPanel(!infoPanel->IsActive());
}

}  // namespace game

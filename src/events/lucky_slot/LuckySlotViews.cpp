#include "events/lucky_slot/LuckySlotViews.h"

#include "art/Kit.h"
#include "core/hub/GamePlayActions.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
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
    chestType_ = ReadRewardUIChestType(data.RewardData.ChestType).value_or(RewardUIChestType::None);
    reward->SetData(data.RewardData, "animation");
    if (chestType_ == RewardUIChestType::None) return;
    const auto pool = Service<SimpleObjectPool>();
    for (const RewardData& line : data.RewardData.Rewards) {
        const Ref<RewardUI> widget = pool->GetObject<RewardUI>(kChestContent);
        if (!widget || !widget->SetRewardUI(line.ID, line.Amount)) {
            if (widget) pool->ReturnObject(widget);
            continue;
        }
        // Each drawn smaller in a place of its own size, so that the panel is as wide as what it shows.
        const ui::Node place =
            ui::Node(infoItems).Child("Line").Size(kInfoCellScale * kRewardCellSize, kInfoCellScale * kRewardCellSize);
        const Ref<Object> object = widget->SceneObject();
        object->SetParent(place, false);
        object->SetLocalPosition(Vec3(0));
        object->SetLocalScale(kInfoCellScale);
        widget->SetAlpha(1);
        object->SetActive(true);
    }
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
    if (!claimed_) ControlInfoPanel(!infoPanel->IsActive());
}

}  // namespace game

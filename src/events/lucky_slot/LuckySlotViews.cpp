#include "events/lucky_slot/LuckySlotViews.h"

#include "art/Kit.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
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

void LuckySlotMainButton::SubscribeEvents() {
    if (std::exchange(subscribed_, true)) return;
    Hub().OnLaunchPadVisible.Add(this, [this](bool visible) {
        if (visible && initialized_ && !winStreakOpen_) ApplyVisibility();
    });
    Hub().OnFullScreenEventOpened.Add(this, [this] {
        winStreakOpen_ = true;
        if (initialized_) SceneObject()->SetActive(false);
    });
    Hub().OnFullScreenEventClosed.Add(this, [this] {
        winStreakOpen_ = false;
        if (initialized_) ApplyVisibility();
    });
}

void LuckySlotMainButton::Initialize(Ref<LuckySlotManager> manager, Action onClicked) {
    if (initialized_) return;
    manager_ = std::move(manager);
    onClicked_ = std::move(onClicked);
    button->onClick.Add(this, [this] {
        Call(onClicked_);
        Service<IHapticAPI>()->PlaySoft();
    });
    countdownText->Initialize(manager_->Entry()->UseLocalTime);
    countdownText->SetEndTime("lucky_slot_main_button", manager_->EndDate(), [this] {
        SceneObject()->SetActive(false);
        manager_->EventOver();
    });
    initialized_ = true;
    if (!winStreakOpen_) ApplyVisibility();
}

void LuckySlotMainButton::ApplyVisibility() {
    const bool completed = manager_->IsEventCompleted();
    countdownText->SceneObject()->SetActive(!completed);
    SceneObject()->SetActive(manager_->IsActive() && !completed);
}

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

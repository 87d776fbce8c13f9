#include "events/dynamic_quest/DynamicQuestBar.h"

#include "board/passengers/QuestColors.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "events/dynamic_quest/DynamicQuestMainPanel.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "flow/rewards/RewardUI.h"

namespace game {

void ShowQuestReward(RewardUI& cell, const RewardWrapperData& reward) {
    cell.ResetRewardUI();
    if (reward.IsChest()) {
        cell.SetChestRewardUI(ReadRewardUIChestType(reward.ChestType).value_or(RewardUIChestType::Tier1));
    } else if (!reward.Rewards.empty()) {
        cell.SetRewardUI(QuestRewardIcon(reward.Rewards[0].ID), reward.Rewards[0].Amount);
    }
}

void DynamicQuestBar::Initialize(Ref<DynamicQuestManager> manager) {
    manager_ = std::move(manager);
    reward->Initialize();
    rewardScale_ = reward->SceneObject()->LocalScale().x;
    button->onClick.Add(this, &DynamicQuestBar::OnClicked);
    if (const DynamicQuestUIData* look = manager_->Look()) questIcon->sprite = look->BarIcon;
    // A seasonal quest collects its own thing, not a passenger.
    questIcon->SceneObject()->SetActive(!IsSeasonalQuest());
    countdown->Initialize(manager_->Entry()->UseLocalTime);
    countdown->SetEndTime("dynamicQuestBarTimer", manager_->EndDate(), [this] {
        Hub().OnDynamicQuestTimeFinished.Raise();
        manager_->EventOver();
    });
    UpdateData();
}

void DynamicQuestBar::UpdateData() {
    const DynamicQuestData& quest = manager_->ShownQuest();
    if (const DynamicQuestUIData* look = manager_->Look()) questIcon->sprite = look->BarIcon;
    const int tier = manager_->ShownTier();
    const bool finishedDisplay = manager_->IsFinishedAndNotShownFinished();
    if (tier >= quest.TierCount()) {
        fill->SetFill(1);
        countText->SetText("");
        completedText->SetActive(true);
        timeFinishedText->SetActive(false);
        reward->SceneObject()->SetActive(false);
        countdownHolder->SetActive(false);
        return;
    }
    const DynamicQuestTierConfig* step = quest.Tier(tier);
    const int target = step->UnlockAmount;
    const int current = std::clamp(manager_->ShownCollectable(), 0, std::max(target, 0));
    ShowProgress(current, target, step->Reward);
    completedText->SetActive(false);
    timeFinishedText->SetActive(finishedDisplay);
    countdownHolder->SetActive(!finishedDisplay);
}

void DynamicQuestBar::ShowProgress(int current, int target, const RewardWrapperData& bundle) {
    countText->SetText(fmt::format("{}/{}", current, target));
    fill->SetFill(target > 0 ? float(current) / float(target) : 1);
    ShowReward(bundle);
}

void DynamicQuestBar::SetBarForTimeFinished() {
    const DynamicQuestData& quest = manager_->ShownQuest();
    const DynamicQuestTierConfig* step = quest.Tier(manager_->ShownTier());
    if (step) ShowProgress(manager_->ShownCollectable(), step->UnlockAmount, step->Reward);
    countdownHolder->SetActive(false);
    completedText->SetActive(false);
    timeFinishedText->SetActive(true);
}

void DynamicQuestBar::ShowReward(const RewardWrapperData& bundle) {
    reward->SceneObject()->SetActive(true);
    ShowQuestReward(*reward, bundle);
}

void DynamicQuestBar::DoFillAnim(float value, float seconds) {
    const float from = fill->Fill();
    Tween::Value<float>(this, from, value, seconds, [this](float at) { fill->SetFill(at); }).Ease(Ease::InSine);
}

void DynamicQuestBar::DoIconAnim() {
    const Ref<Object> icon = questIcon->SceneObject();
    Tween::KillAll(icon);
    Tween::Sequence(icon)
        .Append(Tween::Scale(icon, 0.75f, 0.1f))
        .Append(Tween::Scale(icon, 1.2f, 0.1f))
        .Append(Tween::Scale(icon, 1.f, 0.1f));
    Service<IHapticAPI>()->PlaySoft();
}

void DynamicQuestBar::DoRewardAnim() {
    const Ref<Object> cell = reward->SceneObject();
    Tween::KillAll(cell);
    const float scale = rewardScale_;
    Tween::Sequence(cell)
        .Append(Tween::Scale(cell, 0.75f * scale, 0.1f))
        .Append(Tween::Scale(cell, 1.2f * scale, 0.1f))
        .Append(Tween::Scale(cell, scale, 0.1f));
}

void DynamicQuestBar::OnClicked() {
    // Not while the home screen's chain of popups runs.
    if (!manager_->LaunchpadStepsCompleted()) return;
    manager_->ShowMainPanel();
    Service<IHapticAPI>()->PlaySoft();
}

}  // namespace game

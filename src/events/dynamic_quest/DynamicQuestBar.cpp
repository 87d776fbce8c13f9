/*
 * Keeps the quest's strip on the home screen in step with the manager, which holds the progress;
 * the bar itself stores little more than its reward cell's size. Initialize wires the button,
 * starts the countdown and draws the first state, and UpdateData redraws from the manager whenever
 * it is called. The finished ladder, a tier under way and a quest whose time is over each switch
 * the same texts and holders on or off. The Do methods animate parts of the strip and leave the
 * progress alone.
 */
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

// The cell is reset first, because a plain bundle without lines draws nothing and would otherwise
// keep the previous picture. A chest type that can't be read shows as Tier1, and a plain bundle
// shows its first line only.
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
    progress.reward->Initialize();
    // Read before any bump has run: taken in the middle of one, it would make a passing size the
    // one to return to.
    rewardScale_ = progress.reward->SceneObject()->LocalScale().x;
    button->onClick.Add(this, &DynamicQuestBar::OnClicked);
    if (const DynamicQuestUIData* look = manager_->Look()) progress.questIcon->sprite = look->BarIcon;
    // A seasonal quest collects its own thing, not a passenger.
    progress.questIcon->SceneObject()->SetActive(!IsSeasonalQuest());
    progress.countdown->Initialize(manager_->Entry()->UseLocalTime);
    // When time runs out, the hub's event is raised first and the manager ends the quest after it.
    // The callback uses this bar and its manager, so both have to be there when it fires.
    progress.countdown->SetEndTime("dynamicQuestBarTimer", manager_->EndDate(), [this] {
        Hub().OnDynamicQuestTimeFinished.Raise();
        manager_->EventOver();
    });
    UpdateData();
}

void DynamicQuestBar::UpdateData() {
    const DynamicQuestData& quest = manager_->ShownQuest();
    if (const DynamicQuestUIData* look = manager_->Look()) progress.questIcon->sprite = look->BarIcon;
    const int tier = manager_->ShownTier();
    const bool finishedDisplay = manager_->IsFinishedAndNotShownFinished();
    // Has to come before Tier(), which clamps: in a ladder of 6, index 6 would give back the sixth
    // tier as if it were still open. An empty ladder also leaves here at tier 0, so the step below
    // isn't null.
    if (tier >= quest.TierCount()) {
        progress.fill->SetFill(1);
        progress.countText->SetText("");
        progress.completedText->SetActive(true);
        progress.timeFinishedText->SetActive(false);
        progress.reward->SceneObject()->SetActive(false);
        progress.countdownHolder->SetActive(false);
        return;
    }
    const DynamicQuestTierConfig* step = quest.Tier(tier);
    const int target = step->UnlockAmount;
    // A stored 7 toward a target of 5 shows as 5/5. The inner max keeps the upper bound from
    // falling below 0, as std::clamp is undefined when its bounds are crossed.
    const int current = std::clamp(manager_->ShownCollectable(), 0, std::max(target, 0));
    ShowProgress(current, target, step->Reward);
    progress.completedText->SetActive(false);
    progress.timeFinishedText->SetActive(finishedDisplay);
    progress.countdownHolder->SetActive(!finishedDisplay);
}

void DynamicQuestBar::ShowProgress(int current, int target, const RewardWrapperData& bundle) {
    progress.countText->SetText(fmt::format("{}/{}", current, target));
    // 3 of 5 fills 0.6 of the bar. A target of zero or less counts as full, which also avoids the
    // division.
    progress.fill->SetFill(target > 0 ? float(current) / float(target) : 1);
    ShowReward(bundle);
}

void DynamicQuestBar::SetBarForTimeFinished() {
    const DynamicQuestData& quest = manager_->ShownQuest();
    const DynamicQuestTierConfig* step = quest.Tier(manager_->ShownTier());
    // The step is null for an empty ladder, and then the count and reward stay as they were; past
    // the last tier, the last one is shown.
    if (step) ShowProgress(manager_->ShownCollectable(), step->UnlockAmount, step->Reward);
    progress.countdownHolder->SetActive(false);
    progress.completedText->SetActive(false);
    progress.timeFinishedText->SetActive(true);
}

void DynamicQuestBar::ShowReward(const RewardWrapperData& bundle) {
    progress.reward->SceneObject()->SetActive(true);
    ShowQuestReward(*progress.reward, bundle);
}

void DynamicQuestBar::DoFillAnim(float value, float seconds) {
    // Starts from the fill as it stands, so the bar moves on from there without a jump.
    const float from = progress.fill->Fill();
    Tween::Value<float>(this, from, value, seconds, [this](float at) {
        progress.fill->SetFill(at);
    }).Ease(Ease::InSine);
}

void DynamicQuestBar::DoIconAnim() {
    const Ref<Object> icon = progress.questIcon->SceneObject();
    // Collectables may land faster than the 0.3 seconds of a bump. Ending the running one first
    // keeps two sequences from pulling at the same scale, and the new one still finishes at 1.
    Tween::KillAll(icon);
    Tween::Sequence(icon)
        .Append(Tween::Scale(icon, 0.75f, 0.1f))
        .Append(Tween::Scale(icon, 1.2f, 0.1f))
        .Append(Tween::Scale(icon, 1.f, 0.1f));
    Service<IHapticAPI>()->PlaySoft();
}

void DynamicQuestBar::DoRewardAnim() {
    const Ref<Object> cell = progress.reward->SceneObject();
    Tween::KillAll(cell);
    // The bump is relative to the cell's own size: at a scale of 0.5 it goes to 0.375, then 0.6,
    // and back to 0.5. Using the stored size, not the current one, keeps interrupted bumps from
    // adding up.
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

#include "events/dynamic_quest/DynamicQuestRewardPanel.h"

#include "board/passengers/QuestColors.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "events/dynamic_quest/DynamicQuestBar.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "flow/multiply_rewards/MultiplyRewardsManager.h"
#include "flow/rewards/RewardPanel.h"

namespace game {

namespace {

constexpr Color kDoubledYellow{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void DynamicQuestRewardPanel::Initialize(Ref<DynamicQuestManager> manager) {
    manager_ = std::move(manager);
    if (const DynamicQuestUIData* look = manager_->Look()) passengerImage->sprite = look->BarIcon;
    passengerImage->SceneObject()->SetActive(!IsSeasonalQuest());
    flag->SetActive(RemoteValues::fourthOfJulyIsActive());
    pie->SetActive(!RemoteValues::fourthOfJulyIsActive() && RemoteValues::ThanksgivingActive());
    collectIcon->SetActive(false);
    multiplierBadge->SetActive(false);
    countText->SetText("");
}

void DynamicQuestRewardPanel::GiveReward(int collected, std::vector<RewardWrapperData> rewards, Action onComplete) {
    SceneObject()->SetActive(true);
    StartRoutine(Present(collected, std::move(rewards), std::move(onComplete)));
}

Routine DynamicQuestRewardPanel::Present(int collected, std::vector<RewardWrapperData> rewards, Action onComplete) {
    const Ref<DynamicQuestBar> bar = manager_->bar;
    const bool doubled = Service<MultiplyRewardsManager>()->IsMultiplyDynamicQuestActive();
    group->SetAlpha(1);
    multiplierBadge->SetActive(false);
    countText->color = kWhite;
    countText->SetText(fmt::format("+{}", doubled ? collected / 2 : collected));
    const Vec3 home = collectIcon->LocalPosition();
    collectIcon->SetActive(true);
    collectIcon->SetLocalScale(0.f);
    Tween::Scale(collectIcon, 1.f, 0.35f).Ease(Ease::OutExpo);
    co_await Seconds(0.4f);

    if (doubled) {
        // The multiplier's badge lands on the count and doubles it.
        multiplierBadge->SetActive(true);
        multiplierBadge->SetLocalScale(0.f);
        Tween::Scale(multiplierBadge, 1.f, 0.5f).Ease(Ease::InOutSine);
        co_await Seconds(0.6f);
        multiplierBadge->SetActive(false);
        countText->color = kDoubledYellow;
        countText->SetText(fmt::format("+{}", collected));
        co_await Seconds(0.4f);
    }

    // Into the bar.
    Tween::Scale(collectIcon, 0.45f, 0.45f);
    Tween::Move(collectIcon, bar->questIcon->SceneObject()->Position(), 0.45f).Ease(Ease::InBack);
    co_await Seconds(0.45f);
    collectIcon->SetActive(false);
    collectIcon->SetLocalPosition(home);
    countText->SetText("");
    bar->DoIconAnim();

    const DynamicQuestData& quest = manager_->CurrentQuestData();
    const int firstTier = std::max(0, manager_->ShownTier() - int(rewards.size()));
    for (size_t i = 0; i < rewards.size(); ++i) {
        const int tier = firstTier + int(i);
        if (const DynamicQuestTierConfig* step = quest.Tier(tier)) {
            bar->ShowProgress(step->UnlockAmount, step->UnlockAmount, step->Reward);
            bar->fill->SetFill(0);
        }
        bar->DoFillAnim(1, 0.5f);
        co_await Seconds(0.5f);
        bar->DoRewardAnim();
        co_await Seconds(0.4f);
    }

    std::vector<RewardWrapperData> shown = GroupQuestRewards(rewards);
    if (!shown.empty()) {
        co_await Service<RewardPanel>()->GiveRewardRoutine("REWARDS", std::move(shown), {}, true);
    }
    Call(onComplete);
}

}  // namespace game

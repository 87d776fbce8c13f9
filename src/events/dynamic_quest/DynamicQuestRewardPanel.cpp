/*
 * Plays the show that follows a won level, on top of progress that is already stored. `Initialize`
 * dresses the panel for the quest and must come first, since `Present` reaches the bar through the
 * manager it keeps. `GiveReward` switches the panel on and starts `Present`, which waits out each
 * animation in turn: count, flight, tiers, rewards, callback. The manager is only read here, for
 * its bar, quest and tier.
 */
#include "events/dynamic_quest/DynamicQuestRewardPanel.h"

#include "board/passengers/QuestColors.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "events/dynamic_quest/DynamicQuestBar.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "flow/multiply_rewards/MultiplyRewardsManager.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/rewards/RewardPanel.h"

namespace game {

namespace {

constexpr Color kDoubledYellow{1, 0.92156863f, 0.015686275f, 1};

/// What the level's collectables fly into the bar as.
FlyRewardType CollectableFlight() {
    // The flag is tested first, so it wins if both seasons are on. `Initialize` keeps the same
    // order, which makes the icon on the panel match the one that flies.
    if (RemoteValues::fourthOfJulyIsActive()) return FlyRewardType::DynamicQuestFlag;
    if (RemoteValues::ThanksgivingActive()) return FlyRewardType::DynamicQuestPumpkinPie;
    return FlyRewardType::DynamicQuestCollectStickman;
}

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
    // The passenger that flies into the bar wears the quest's colour.
    const DynamicQuestUIData* look = manager_->Look();
    const Ref<FlyRewardsManager> flights = Service<FlyRewardsManager>();
    const auto passenger = std::ranges::find(flights->rewardTemplates, FlyRewardType::DynamicQuestCollectStickman,
                                             &RewardTemplateProperties::RewardType);
    // The shared template is changed in place, so later flights of this kind wear the colour too.
    // Without a look, a maker or a registered template it stays as it was.
    if (look && flyingIcon && passenger != flights->rewardTemplates.end()) {
        passenger->RewardIconTemplate = flyingIcon(look->BarIcon);
    }
}

void DynamicQuestRewardPanel::GiveReward(int collected, std::vector<RewardWrapperData> rewards, Action onComplete) {
    SceneObject()->SetActive(true);
    StartRoutine(Present(collected, std::move(rewards), std::move(onComplete)));
}

Routine DynamicQuestRewardPanel::Present(int collected, std::vector<RewardWrapperData> rewards, Action onComplete) {
    const Ref<DynamicQuestBar> bar = manager_->bar;
    // Read once, so the count, the badge and the colour agree even if the multiplier runs out
    // during the show.
    const bool doubled = Service<MultiplyRewardsManager>()->IsMultiplyDynamicQuestActive();
    group->SetAlpha(1);
    multiplierBadge->SetActive(false);
    // `collected` already includes the doubling, so half of it is shown first: 12 appears as +6,
    // and the badge then turns it into +12.
    countText->SetText(fmt::format("+{}", doubled ? collected / 2 : collected));
    collectIcon->SetActive(true);
    collectIcon->SetLocalScale(0.f);
    Tween::Scale(collectIcon, 1.f, 0.35f).Ease(Ease::OutExpo);
    // Slightly longer than the 0.35 seconds of the scaling, so the icon has its full size before
    // the next step.
    co_await Seconds(0.4f);

    if (doubled) {
        // The multiplier's badge lands on the count and doubles it.
        multiplierBadge->SetActive(true);
        multiplierBadge->SetLocalScale(0.f);
        Tween::Scale(multiplierBadge, 1.f, 0.5f).Ease(Ease::InOutSine);
        co_await Seconds(0.6f);
        multiplierBadge->SetActive(false);
        countText->SetText(fmt::format("+{}", collected), kDoubledYellow);
        co_await Seconds(0.4f);
    }

    // Into the bar: the icon shrinks away and the count rides on one collectable to the bar's icon.
    Tween::Scale(collectIcon, 0.45f, 0.2f).Ease(Ease::Linear);
    co_await Seconds(0.2f);
    collectIcon->SetActive(false);
    countText->SetText("");
    // Shared with the landing callback, so the flag stays valid for whichever of the callback and
    // this routine lasts longer.
    const auto landed = std::make_shared<bool>(false);
    Service<FlyRewardsManager>()->FlyRewardWithAmountText(
        collectIcon, CollectableFlight(), fmt::format("+{}", collected), [landed] { *landed = true; },
        [bar](int) {
            if (bar) bar->DoIconAnim();
        },
        doubled ? kDoubledYellow : kWhite, bar->progress.questIcon->SceneObject());
    co_await Seconds(0.2f);
    // The flight reports its own end, and the bar must not start on the tiers before the
    // collectables have arrived.
    co_await Until([landed] { return *landed; });
    collectIcon->SetLocalScale(1.f);

    const DynamicQuestData& quest = manager_->CurrentQuestData();
    // The shown tier is already the one after the win, and each reward stands for one tier
    // reached. At tier 5 with two rewards the bar replays tiers 3 and 4.
    const int firstTier = std::max(0, manager_->ShownTier() - int(rewards.size()));
    for (size_t i = 0; i < rewards.size(); ++i) {
        const int tier = firstTier + int(i);
        if (const DynamicQuestTierConfig* step = quest.Tier(tier)) {
            bar->ShowProgress(step->UnlockAmount, step->UnlockAmount, step->Reward);
            // `ShowProgress` has just been given a full count, so the fill is set back to zero to
            // leave the animation its whole way to run.
            bar->progress.fill->SetFill(0);
        }
        bar->DoFillAnim(1, 0.5f);
        co_await Seconds(0.5f);
        bar->DoRewardAnim();
        co_await Seconds(0.4f);
    }

    // Grouped only after the loop, which needs one entry for each tier.
    std::vector<RewardWrapperData> shown = GroupQuestRewards(rewards);
    if (!shown.empty()) {
        co_await Service<RewardPanel>()->GiveRewardRoutine("REWARDS", std::move(shown), {}, true);
    }
    // Reached with or without rewards, so a caller waiting for the end goes on in both cases.
    Call(onComplete);
}

}  // namespace game

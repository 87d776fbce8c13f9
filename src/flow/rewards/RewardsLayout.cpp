#include "flow/rewards/RewardsLayout.h"

#include "art/Kit.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/launchpad/PlayButton.h"
#include "flow/rewards/FlyRewardsManager.h"

namespace game {

namespace {

constexpr float kIconSize = 120;

PoolTemplate FlyingIcon(std::string name, std::string sprite, bool hasText) {
    return {std::move(name), [sprite, hasText](Ref<Object> parent) -> Target {
                const ui::Node icon = ui::Node(parent).Child("FlyingIcon").Size(kIconSize, kIconSize);
                const auto view = icon.Add<FlyReward>();
                const auto picture = kit::Icon(icon, sprite, kIconSize);
                view->reward = picture->SceneObject();
                view->rewardImage = picture;
                const auto trail = kit::Sparkles(icon, 90).Named("Trail");
                trail->settings.rate = 30;
                view->particle = trail->SceneObject();
                if (hasText) view->amountText = kit::Label(picture, "", 54, 220).At(0, -70);
                return icon;
            }};
}

Ref<Object> HudTarget(HUDElement element) {
    return Service<IHUDSelectorAPI>()->GetHUDRect(element);
}

/// Boosters and doubling time show on the Play button, which bounces when they land.
Ref<Object> PlayButtonTarget() {
    return Service<LaunchpadMediator>()->playButton->SceneObject();
}

}  // namespace

void InstallRewards() {
    const ui::Node canvas = kit::Canvas("FlyingRewards", kit::kFlyingLayer + 10);
    const Ref<Object> placeholder = canvas.Child("RewardTemplate");
    const auto manager = canvas.Add<FlyRewardsManager>();
    const auto coinTarget = [] {
        const Ref<Object> counter = HudTarget(HUDElement::Coins);
        return counter ? counter->FindChild("ParticleMarker") : counter;
    };
    using enum FlyRewardType;
    const std::tuple<FlyRewardType, const char*, std::function<Ref<Object>()>> kinds[] = {
        {Coin, "coin", coinTarget},
        {Lives, "heart_infinite", [] { return HudTarget(HUDElement::Lives); }},
        {UndoBooster, "booster_undo", PlayButtonTarget},
        {AddSlotBooster, "booster_slots", PlayButtonTarget},
        {PickPassengerBooster, "booster_pick", PlayButtonTarget},
        {DoubleBusBooster, "booster_double_bus", PlayButtonTarget},
        {MultiplyRewards, "multiplier", PlayButtonTarget},
    };
    for (const auto& [type, sprite, target] : kinds) {
        manager->rewardTemplates.push_back(
            {type, placeholder, FlyingIcon(fmt::format("Flying_{}", sprite), sprite, type != Coin), target});
    }
    manager->rewardAddSlot1Sprite = "tile";
}

}  // namespace game

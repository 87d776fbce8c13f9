/*
 * Plays the opening of a chest as one routine: fade in, the chest's clip, one ShowReward routine
 * for each reward, then the caller's callback and the fade out. ShowReward lights its slot and
 * sends its coins to the counter, and Open goes on when none of those routines is running. The
 * flag isShowing_ ties this to OnDisable, so the coin counter is told to refresh whether the show
 * ends or is cut short.
 */
#include "flow/coin_chest/CoinChestOpenPanel.h"

#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/coin_chest/CoinChestConfig.h"
#include "flow/coin_chest/CoinChestMediator.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/wallet/MoneyHUDMediator.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kSmokeDelaySeconds = 0.4f;
/// The rewards come out this long before the chest's opening ends.
constexpr float kRewardLeadSeconds = 0.35f;
constexpr float kParticleSwapLeadSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr int kFlyingCoins = 6;

}  // namespace

void CoinChestOpenPanel::Initialize(Ref<CoinChestMediator> mediator) {
    mediator_ = std::move(mediator);
    // The mediator may be replaced by a later call, but the scales are taken once, since a later
    // reading could catch the glow shrunk by ShowReward.
    if (std::exchange(initialized_, true)) return;
    chestScale_ = chest->LocalScale();
    bgParticleScale_ = bgParticle->LocalScale();
}

void CoinChestOpenPanel::SpawnReward(int currentLevel, Action onComplete) {
    opening_.Stop();
    opening_ = StartRoutine(Open(currentLevel, std::move(onComplete)));
}

void CoinChestOpenPanel::OnDisable() {
    if (std::exchange(isShowing_, false)) Hub().OnUpdateCoinsUI.Raise();
}

Routine CoinChestOpenPanel::Open(int currentLevel, Action onComplete) {
    isShowing_ = true;
    canvasGroup->SetAlpha(0);
    Tween::Fade(canvasGroup, 1, kFadeSeconds).Ease(Ease::InOutSine);
    const auto config = CoinChestConfig::Remote();
    const int index = config->ChestIndex(currentLevel);
    const std::vector<CoinChestRewardData> rewards =
        index < 0 ? std::vector<CoinChestRewardData>{} : config->ChestDatas[index].Rewards;
    // The layout is picked by count: two rewards need an entry with two slots. The iterator is
    // used across the waits below, so rewardProperties must not change while the chest opens.
    const auto layout = std::ranges::find_if(
        rewardProperties, [&](const CoinChestRewardProperties& each) { return each.Rewards.size() == rewards.size(); });

    for (const CoinChestRewardProperties& each : rewardProperties) {
        each.RewardParent->SetActive(layout != rewardProperties.end() && &each == &*layout);
        for (const Ref<CoinChestReward>& slot : each.Rewards) slot->SetActive(false);
    }
    chest->SetLocalScale(chestScale_);
    chest->SetActive(true);
    // ShowReward shrinks the glow to 0 and switches it off, so each opening puts it back.
    bgParticle->SetLocalScale(bgParticleScale_);
    bgParticle->SetActive(true);
    smokeParticle->SetActive(false);
    chestAnimator->Play("animation");
    const float openSeconds = chestAnimator->Length("animation");
    co_await Seconds(kSmokeDelaySeconds);
    smokeParticle->SetActive(true);
    smokeParticle->Play();
    // For a clip of 2 seconds this waits 2 - 0.35 - 0.4 = 1.25, so the rewards start at 1.65. A
    // clip under 0.75 seconds adds no further wait.
    co_await Seconds(std::max(openSeconds - kRewardLeadSeconds - kSmokeDelaySeconds, 0.0f));

    // A chest with nothing that can be shown still completes, so that the home screen is never left waiting.
    if (layout != rewardProperties.end()) {
        std::vector<RoutineHandle> shown;
        for (size_t i = 0; i < rewards.size(); ++i) {
            shown.push_back(StartRoutine(ShowReward(*layout, layout->Rewards[i], rewards[i].ID, rewards[i].Amount)));
        }
        co_await Until([shown] {
            return std::ranges::none_of(shown, [](const RoutineHandle& each) { return each.IsRunning(); });
        });
    }

    // Cleared before the panel is switched off, or OnDisable would raise the same update again.
    isShowing_ = false;
    Hub().OnUpdateCoinsUI.Raise();
    Call(onComplete);
    const Ref<Object> panel = SceneObject();
    co_await Tween::Fade(canvasGroup, 0, kFadeSeconds);
    panel->SetActive(false);
}

// Layout, slot and id come by value because the routine outlives the call that starts it.
Routine CoinChestOpenPanel::ShowReward(CoinChestRewardProperties layout, Ref<CoinChestReward> slot, std::string id,
                                       int amount) {
    openingParticle->Play();
    layout.RewardAnimator->Play("RewardAnim");
    if (id != "coin") co_return;
    const float clipSeconds = layout.RewardAnimator->Length("RewardAnim");
    slot->Render(*mediator_, CoinChestRewardType::Coin, amount);
    co_await Seconds(std::max(clipSeconds - kParticleSwapLeadSeconds, 0.0f));
    slot->CloseBGParticle();
    slot->openingParticle->SetActive(true);
    slot->openingParticle->Play();
    co_await Seconds(kParticleSwapLeadSeconds);

    chestAnimator->Play("Close2");
    const Ref<Object> glow = bgParticle;
    Tween::Scale(glow, 0, kShrinkSeconds).Ease(Ease::InSine).OnComplete([glow] { glow->SetActive(false); });
    // Shared with the callback, which may run after this routine has been stopped and its locals
    // are gone.
    const auto landed = std::make_shared<bool>(false);
    Service<FlyRewardsManager>()->FlyReward(
        slot->SceneObject(), FlyRewardType::Coin, kFlyingCoins, [landed] { *landed = true; },
        [](int index) {
            if (index % 2 == 0) Service<MoneyHUDMediator>()->ShowMoneyAddParticle();
        });
    co_await Until([landed] { return *landed; });
}

}  // namespace game

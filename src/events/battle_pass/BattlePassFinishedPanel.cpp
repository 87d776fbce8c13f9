/*
 * Plays the end of a season as one coroutine: the message, then the bank's chest if it holds
 * coins, then the unclaimed rewards if there are some. The button handlers just set flags and the
 * coroutine waits on them with Until, so each flag is cleared before the step that waits for it.
 * The bank's part also works with the reward animation, whose cue stops it until the claim is
 * tapped.
 */
#include "events/battle_pass/BattlePassFinishedPanel.h"

#include "art/Kit.h"
#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "engine/ui/Typewriter.h"
#include "events/battle_pass/BattlePassAnalytics.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/rewards/RewardPanel.h"
#include "flow/rewards/RewardUI.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.25f;
// The count handed to the flight, the same for a bank of 50 or 5000 coins.
constexpr int kFlyingCoins = 6;

}  // namespace

std::string UnclaimedRewardsTitle(std::string_view lastSkin) {
    static const std::map<std::string_view, std::string_view> kTitles = {
        {"SkyPass", "SKY PASS REWARDS!"},       {"TreasurePass", "TREASURE PASS REWARDS!"},
        {"PiratePass", "PIRATE PASS REWARDS!"}, {"SeaPass", "SEA PASS REWARDS!"},
        {"SummerPass", "SUMMER PASS REWARDS!"},
    };
    const auto found = kTitles.find(lastSkin);
    return std::string(found == kTitles.end() ? "BUS PASS REWARDS!" : found->second);
}

void BattlePassFinishedPanel::OnCreate() {
    continueButton->onClick.Add(this, [this] { continued_ = true; });
    bonusBankOpenButton->onClick.Add(this, [this] { tapToOpen_ = true; });
    bonusBankClaimButton->onClick.Add(this, [this] { tapToClaim_ = true; });
    bonusBankAnimEventListener->SubscribeEvent(
        "wait_for_claim", [self = Ref<BattlePassFinishedPanel>(this)] { self->OnBonusBankWaitForClaim(); });
}

// The list and the skin are taken by value because the coroutine is suspended before it uses them,
// when a caller's own copies could be gone.
Routine BattlePassFinishedPanel::Present(int bonusBankCoins, std::vector<RewardWrapperData> unclaimed,
                                         std::string lastSkin) {
    continued_ = false;
    SceneObject()->SetActive(true);
    popup->SetActive(true);
    bonusBankPanel->SetActive(false);
    kit::SpringIn(popup);
    co_await Until([this] { return continued_; });
    // Sent only after Continue is tapped, and reads the tier and pass number from the store at
    // that point.
    TrackBattlePassDeactivated();
    popup->SetActive(false);

    if (bonusBankCoins > 0) co_await BonusBank(bonusBankCoins);
    if (!unclaimed.empty()) {
        const auto rewards = Service<RewardPanel>();
        rewards->ResetAllTitles();
        co_await rewards->GiveRewardRoutine(UnclaimedRewardsTitle(lastSkin), "Here are your unclaimed rewards!",
                                            std::move(unclaimed), {}, true);
    }
    SceneObject()->SetActive(false);
}

// The coins are already in the wallet; the chest, the taps and the flight only show them.
Routine BattlePassFinishedPanel::BonusBank(int coins) {
    tapToOpen_ = tapToClaim_ = false;
    bonusBankGroup->SetAlpha(0);
    bonusBankPanel->SetActive(true);
    bonusBankReward->SetActive(false);
    bonusBankOpenButton->SceneObject()->SetActive(false);
    bonusBankClaimButton->SceneObject()->SetActive(false);
    bonusBankRewardAmount->SetText(std::to_string(coins));
    Tween::Fade(bonusBankGroup, 1, kFadeSeconds).Ease(Ease::InOutSine);

    const auto typewriter = bonusBankTitle->SceneObject()->Find<ui::Typewriter>();
    typewriter->Type("BONUS BANK REWARDS!");
    co_await typewriter->Typed();

    bonusBankChest->SetChestRewardUI(RewardUIChestType::Tier3);
    bonusBankOpenButton->SceneObject()->SetActive(true);
    co_await Until([this] { return tapToOpen_; });
    bonusBankOpenButton->SceneObject()->SetActive(false);

    // The flag is shared with the callback, so a late call still writes to live memory even if the
    // coroutine has been dropped by then.
    const auto opened = std::make_shared<bool>(false);
    bonusBankChest->PlayChestOpenAnimation([opened] { *opened = true; }, 0, 1.3f, "animation", 0, 0.65f);
    co_await Until([opened] { return *opened; });
    bonusBankReward->SetActive(true);
    // The cue leaves the speed at 0, so it is set back to 1 before the clip is played.
    bonusBankRewardAnim->speed = 1;
    bonusBankRewardAnim->Play("RewardAnim");
    bonusBankClaimButton->SceneObject()->SetActive(true);
    co_await Until([this] { return tapToClaim_; });
    bonusBankClaimButton->SceneObject()->SetActive(false);
    bonusBankRewardAnim->speed = 1;

    const auto landed = std::make_shared<bool>(false);
    Service<FlyRewardsManager>()->FlyReward(bonusBankReward, FlyRewardType::Coin, kFlyingCoins,
                                            [landed] { *landed = true; });
    // The flight was started just before, so it and the fade run together; the next wait covers
    // the case where the coins take longer than the 0.25 seconds.
    co_await Tween::Fade(bonusBankGroup, 0, kFadeSeconds).Ease(Ease::InOutSine);
    co_await Until([landed] { return *landed; });
    // Raised once the coins have landed, so the counter changes with their arrival.
    Hub().OnUpdateCoinsUI.Raise();
    bonusBankPanel->SetActive(false);
}

}  // namespace game

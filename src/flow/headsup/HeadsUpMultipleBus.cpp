/*
 * Pays a one-time coin compensation for the double bus booster. CheckCondition decides whether the
 * panel shows, and enabling it writes the amount. The button then clears the stored mark, grants
 * the coins and plays their flight.
 */
#include "flow/headsup/HeadsUpMultipleBus.h"

#include "aids/boosters/BoostersManager.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "flow/headsup/MultipleBusHeadsUpConfig.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/rewards/RewardGrant.h"
#include "flow/wallet/MoneyHUDMediator.h"

namespace game {

namespace {

// How many coins are seen flying, whatever the amount granted.
constexpr int kFlyingCoins = 6;

/// The double-coins period leaves the amount as it is.
const GrantPlace kRefundGrant{WalletUpdateReason::multiplebus_removed, "double_bus_compensation_panel"};

}  // namespace

void HeadsUpMultipleBus::OnCreate() {
    continueButton->onClick.Add(this, &HeadsUpMultipleBus::GiveReward);
}

void HeadsUpMultipleBus::OnEnable() {
    coinText->SetText(std::to_string(RemoteValues::MultipleBusHeadsUpConfig()->CoinAmount));
}

bool HeadsUpMultipleBus::CheckCondition() {
    // Returns before SetActive, so a switched-off config leaves the panel's visibility as it was.
    if (!RemoteValues::MultipleBusHeadsUpConfig()->IsActive) return false;
    const bool isDue =
        !BoostersManager::DoubleBusBoosterIsEnabled() && PlayerPrefsManager::GetMultipleBusBoosterShown() == 1;
    SetActive(isDue);
    return isDue;
}

void HeadsUpMultipleBus::GiveReward() {
    // The mark and the coins are stored together, so that quitting during the flight loses nothing.
    PlayerPrefsManager::SetMultipleBusBoosterShown(0);
    // Read once, so the amount granted and the amount reported are the same.
    const int amount = RemoteValues::MultipleBusHeadsUpConfig()->CoinAmount;
    GrantReward({"Coin", amount}, kRefundGrant);
    Service<ITrackAPI>()->TrackDoubleBusCompensationClaimed(amount);

    // The grant is already made, so the flight is only for show, and its callback asks the coin
    // display to refresh.
    Service<FlyRewardsManager>()->FlyReward(
        SceneObject(), FlyRewardType::Coin, kFlyingCoins, [] { Hub().OnUpdateCoinsUI.Raise(); },
        [](int index) {
            if (index % 2 == 0) Service<MoneyHUDMediator>()->ShowMoneyAddParticle();
        });
    SetActive(false);
}

}  // namespace game

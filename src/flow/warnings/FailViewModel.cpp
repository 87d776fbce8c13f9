/*
 * Works out the price and availability of a revive from remote settings and the number of
 * failures.
 */
#include "flow/warnings/FailViewModel.h"

#include "board/progression/LevelCompletionConfigs.h"
#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr int kDefaultCostBase = 0;
constexpr float kDefaultCostIncrease = 2;

}  // namespace

FailViewModel FailViewModel::Create(bool hasSlots, bool isRewardedVideoAvailable, int failCount) {
    const Ref<IConfigAPI> config = Service<IConfigAPI>();
    const double base = config->GetInt("REVIVE_COST_BASE", kDefaultCostBase);
    const double growth = config->GetFloat("REVIVE_COST_INCREASE", kDefaultCostIncrease);
    FailViewModel model{.Title = "LEVEL FAILED", .Offer = "KEEP PLAYING", .Reject = "TAP TO CONTINUE"};
    // The first failure costs the base. With base 25 and growth 1.5, the second gives 37.5,
    // rounded up to 38.
    model.Coin = int(std::ceil(float(base * std::pow(growth, failCount - 1))));
    // A price of 0 leaves the offer to the rewarded video alone.
    model.CanOffer = hasSlots && (isRewardedVideoAvailable || model.Coin > 0);
    if (hasSlots) {
        model.Delay = float(LevelCompletedPopupConfig::Remote()->DelayDecline);
    }
    return model;
}

}  // namespace game

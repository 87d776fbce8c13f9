/*
 * Sends the shark chase's analytics events through the tracking service, which is looked up anew
 * on each call. Most pass their arguments straight on; the chest claim also reads the wallet to
 * report coins before and after.
 */
#include "events/shark_chase/SharkChaseAnalytics.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"

namespace game {

void TrackSharkChaseIntroductionShown() {
    Service<ITrackAPI>()->Track("sharkchase_introduction_shown", {});
}

void TrackSharkChasePlayButtonTapped(std::string_view source) {
    Service<ITrackAPI>()->Track("sharkchase_playbutton_tapped", {{"source", source}});
}

void TrackSharkChaseStep(int step) {
    Service<ITrackAPI>()->Track("sharkchase_step", {{"step", step}});
}

void TrackSharkChaseAreYouSureClaimed() {
    Service<ITrackAPI>()->Track("sharkchase_are_you_sure_claimed", {});
}

void TrackSharkChaseGiveUpClaimed() {
    Service<ITrackAPI>()->Track("sharkechase_give_up_claimed", {});
}

// Call this before the reward is credited: the current balance is reported as the old one, and the
// new one is computed by adding the reward.
void TrackSharkChaseChestClaimed(int reward) {
    const int coins = Service<IWalletAPI>()->GetBalance(Currency::Coins);
    // Added in 64 bits and capped, so 2147483000 coins plus 1000 reports 2147483647 instead of
    // overflowing.
    const auto withReward = std::min<int64_t>(int64_t(coins) + reward, std::numeric_limits<int>::max());
    Service<ITrackAPI>()->Track("sharkchase_chest_claimed",
                                {{"old_currency", coins}, {"new_currency", int(withReward)}});
}

void TrackSharkChaseFailed(int currentStep) {
    Service<ITrackAPI>()->Track("sharkchase_failed", {{"step", currentStep}});
}

void TrackSharkChaseOpened() {
    Service<ITrackAPI>()->Track("sharkchase_opened", {});
}

}  // namespace game

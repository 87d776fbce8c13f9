/*
 * Sends the win streak's events to the tracking service under fixed names. The tier is read from
 * the preferences and the balances from the wallet at the moment of the call, so it matters
 * whether a caller reports before or after it changes them.
 */
#include "events/win_streak/WinStreakAnalytics.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "events/win_streak/WinStreakPrefs.h"

namespace game {
namespace {

int WinStreakTier() {
    return WinStreakPrefs::GetWinStreakCurrentTier();
}

}  // namespace

void TrackWinStreakNewEventStart() {
    Service<ITrackAPI>()->Track("winstreak_new_event");
}

void TrackWinStreakNewOpened(std::string_view source) {
    Service<ITrackAPI>()->Track("winstreak_opened_v2", {{"source", source}, {"current_step", WinStreakTier()}});
}

void TrackWinStreakNewStarted() {
    Service<ITrackAPI>()->Track("winstreak_started_v2", {{"current_step", WinStreakTier()}});
}

void TrackWinStreakNewShown() {
    Service<ITrackAPI>()->Track("winstreak_shown_v2", {});
}

void TrackWinStreakNewChestClaimed(int index) {
    Service<ITrackAPI>()->Track("winstreak_chest_claimed_v2", {{"chest_index", index}});
}

// The step is the tier passed in, while the checkpoint is the stored tier, so the fall has to be
// stored before this call: a fall from 9 to 7 sends step 9 and checkpoint 7.
void TrackWinStreakNewFailed(int failedIndex) {
    Service<ITrackAPI>()->Track("winstreak_failed_v2",
                                {{"current_step", failedIndex}, {"checkpoint", WinStreakTier()}});
}

void TrackWinStreakNewGiveup() {
    const auto wallet = Service<IWalletAPI>();
    Service<ITrackAPI>()->Track("winstreak_giveup_clicked_v2", {{"coins", wallet->GetBalance(Currency::Coins)},
                                                                {"lives", wallet->GetBalance(Currency::Lives)}});
}

void TrackWinStreakNewAreYouSureClaimed() {
    Service<ITrackAPI>()->Track("winstreak_are_you_sure_claimed_v2", {});
}

}  // namespace game

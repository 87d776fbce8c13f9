/*
 * Sends the battle pass's events to the ITrackAPI service, each function packing one event name
 * with its key and value pairs. Dates, sources and amounts come in as arguments, while the pass
 * number, the last unlocked tier and the ticket state are mostly read from BattlePassStore at the
 * moment of the call. A caller that also changes the store therefore decides by its order of calls
 * which state the event carries.
 */
#include "events/battle_pass/BattlePassAnalytics.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "events/battle_pass/BattlePassStore.h"

namespace game {
namespace {

int PassNumber() {
    return BattlePassStore::BattlePassEnterAmount();
}

// Goes out as the number 1 or 0, not as the text true or false that the golden ticket event uses
// for its own yes or no.
int GoldenTicket() {
    return BattlePassStore::GetPremiumActive() ? 1 : 0;
}

int LastTier() {
    return BattlePassStore::GetLastUnlockedTier();
}

}  // namespace

// The one event here that takes the pass number from its caller instead of reading it through
// PassNumber.
void TrackBattlePassActivated(std::string_view startDate, std::string_view endDate, int tier, int battlePassNo,
                              int totalSteps) {
    Service<ITrackAPI>()->Track("battle_pass_activated", {{"battle_pass_start_date", startDate},
                                                          {"battle_pass_finish_date", endDate},
                                                          {"tier", tier},
                                                          {"battle_pass_no", battlePassNo},
                                                          {"total_steps", totalSteps}});
}

void TrackBattlePassTierUnlocked(int unlockedTier) {
    Service<ITrackAPI>()->Track(
        "battle_pass_tier_unlocked",
        {{"tier", unlockedTier}, {"battle_pass_no", PassNumber()}, {"golden_ticket_activated", GoldenTicket()}});
}

void TrackBattlePassRewardClaimed(std::string_view rewardType, int claimedTier) {
    Service<ITrackAPI>()->Track("battle_pass_reward_claimed",
                                {{"reward_type", rewardType}, {"tier", claimedTier}, {"battle_pass_no", PassNumber()}});
}

void TrackBattlePassBankCompleted() {
    Service<ITrackAPI>()->Track(
        "battle_pass_bank_completed",
        {{"tier", LastTier()}, {"battle_pass_no", PassNumber()}, {"golden_ticket_activated", GoldenTicket()}});
}

void TrackBattlePassGoldenTicketActivated(std::string_view startDate, std::string_view endDate, int totalSteps,
                                          std::string_view source) {
    // Looks one pass back: during pass 4 it asks about pass 3, and a stored value other than 1 is
    // reported as false.
    const bool hadLastPass = BattlePassStore::GetBattlePassEnterAmountActivated(PassNumber() - 1) == 1;
    Service<ITrackAPI>()->Track("battle_pass_golden_ticket_activated",
                                {{"battle_pass_start_date", startDate},
                                 {"battle_pass_finish_date", endDate},
                                 {"consecutive_battle_pass_purchase", hadLastPass ? "true" : "false"},
                                 {"source", source},
                                 {"tier", LastTier()},
                                 {"battle_pass_no", PassNumber()},
                                 {"total_steps", totalSteps}});
}

void TrackBattlePassDeactivated() {
    Service<ITrackAPI>()->Track("battle_pass_deactivated", {{"tier", LastTier()}, {"battle_pass_no", PassNumber()}});
}

// The amount is sent as a double, so 250 goes out as 250.0.
void TrackBattlePassBankClaimed(int amount) {
    Service<ITrackAPI>()->Track("battlepass_bank_claimed", {{"tier", LastTier()},
                                                            {"battle_pass_no", PassNumber()},
                                                            {"golden_ticket_activated", GoldenTicket()},
                                                            {"amount", double(amount)}});
}

}  // namespace game

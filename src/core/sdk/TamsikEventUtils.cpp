/*
 * Counts shown ads in storage and turns ad revenue into attribution events. `SendRevenueEvents`
 * reports the amount's step and then runs `CheckDynamicEvents`, which weighs the back end's
 * conditions against the stored counts, level, play time and revenue. Tokens already sent are kept
 * in memory and in storage, so that they are not sent again after a restart.
 */
#include "core/sdk/TamsikEventUtils.h"

#include "core/sdk/Attribution.h"
#include "core/sdk/EventCondition.h"
#include "core/sdk/LevelBookkeeping.h"
#include "core/sdk/LtvManager.h"
#include "core/sdk/OrvantheCore.h"
#include "core/sdk/OrvantheLog.h"
#include "core/storage/StoredValue.h"

namespace game {
namespace {

constexpr std::string_view kTag = "[TamsikEventUtils]";
constexpr std::string_view kSentTokensKey = "TK_Sent_Tokens";
constexpr std::string_view kInterstitialCountKey = "TK_Interstitial_Count";
constexpr std::string_view kRewardedCountKey = "TK_Rewarded_Count";
// From the highest down, because the search takes the first step that the amount reaches.
constexpr std::array kRevenueSteps{10.f, 5.f, 2.f, 1.f};

ConditionVariables CurrentVariables(const OrvantheCore& core) {
    return {{"level", LevelBookkeeping::CurrentLevel()},
            {"totalInterstitialCount", ReadStored(kInterstitialCountKey, 0)},
            {"totalRewardedCount", ReadStored(kRewardedCountKey, 0)},
            {"timespend", core.MinutesPlayed()},
            {"ltv", LtvManager::GetInstance().LifeTimeRevenue()}};
}

}  // namespace

TamsikEventUtils::TamsikEventUtils() : sentTokens_(ReadStoredRecord<Tokens>(kSentTokensKey).value_or(Tokens())) {}

void TamsikEventUtils::CountAd(AdFormat format) {
    // Banners have no total, so no condition can ask about them.
    if (format == AdFormat::Banner) return;
    const auto key = format == AdFormat::Rewarded ? kRewardedCountKey : kInterstitialCountKey;
    WriteStored(key, ReadStored(key, 0) + 1);
}

// An amount of 7.5 reaches the step 5 and sends the token for "revenue_5"; `{:g}` leaves out the
// decimals. Below 1 nothing is sent, and the dynamic events are not checked either.
void TamsikEventUtils::SendRevenueEvents(float amount) {
    const auto step = std::ranges::find_if(kRevenueSteps, [&](float least) { return amount >= least; });
    if (step == kRevenueSteps.end()) return;
    Attribution::TrackEvent(Attribution::Token(fmt::format("revenue_{:g}", *step)));
    CheckDynamicEvents();
}

void TamsikEventUtils::CheckDynamicEvents() {
    const auto core = OrvantheCore::Instance();
    if (!core) return;
    const StartAnswer& answer = core->startAnswer;
    if (!answer.internal_config.dynamic_events_enabled) {
        if (!std::exchange(hasLoggedDisabled_, true)) OrvantheLog::Log(kTag, "Dynamic Events Disabled");
        return;
    }
    if (answer.dynamic_events.empty()) OrvantheLog::Log(kTag, "No dynamic events to check");

    // Read once, so that every event in this pass is judged by the same values.
    const ConditionVariables variables = CurrentVariables(*core);
    for (const DynamicEvent& event : answer.dynamic_events) {
        if (std::ranges::count(sentTokens_, event.token) > 0) continue;
        const std::optional<bool> holds = EvaluateCondition(event.condition, variables);
        if (!holds) OrvantheLog::LogError(kTag, "Unreadable condition: " + event.condition);
        // An unreadable condition is empty rather than false and is skipped here too. Its token is
        // not recorded, so it is tried again next time.
        if (holds != true) continue;

        Attribution::TrackEvent(event.token);
        sentTokens_.push_back(event.token);
        // Saved after each event, not after the loop, so that an interruption does not lose the
        // tokens already recorded.
        WriteStored(kSentTokensKey, ToJson(sentTokens_));
    }
}

}  // namespace game

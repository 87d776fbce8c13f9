#include "services/ads/LTVTracker.h"

#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/sdk/Attribution.h"
#include "core/sdk/LtvManager.h"
#include "core/sdk/OrvantheCore.h"
#include "core/storage/StoredValue.h"
#include "core/time/NetworkTime.h"

namespace game {
namespace {

// Milestones that one ad passes together are sent in this order, the early 10 included.
constexpr float kMilestones[] = {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.75f, 1, 1.5f,
                                 10,    2,    2.5f,  3,    3.5f,  4,    5,    6,    7,     8, 9};
constexpr float kThirdDayMilestones[] = {0.1f, 0.4f, 1.1f, 1.7f};
constexpr int kThirdDay = 3;
constexpr std::string_view kThirdDayRevenueKey = "_previous_d3_ltv";
/// Lets the SDK add the new revenue first.
constexpr float kCheckDelaySeconds = 0.25f;

void SendMilestone(std::string_view family, float milestone) {
    Attribution::TrackEvent(Attribution::Token(fmt::format("{}_{:g}", family, milestone)));
}

void CheckThirdDay(float revenue) {
    if ((NetworkTime::Now() - OrvantheCore::Instance()->installTimeForCv).Days() != kThirdDay) return;
    for (const float milestone : kThirdDayMilestones) {
        if (revenue < milestone || ReadStored(kThirdDayRevenueKey, 0.f) >= milestone) continue;
        WriteStored(kThirdDayRevenueKey, revenue);
        SendMilestone("ltv_d3", milestone);
    }
}

}  // namespace

void LTVTracker::Start() {
    previousLTV_ = LtvManager::GetInstance().LifeTimeRevenue();
    // The delayed check outlives this call, so it holds a handle, which reads as empty once the tracker is gone.
    Service<IAdMediation>()->OnRevenuePaid.Add(this, [self = Ref<LTVTracker>(this)](const AdImpression&) {
        Run::After(kCheckDelaySeconds, [self] {
            if (self) self->Check();
        });
    });
}

void LTVTracker::Check() {
    const float revenue = LtvManager::GetInstance().LifeTimeRevenue();
    for (const float milestone : kMilestones) {
        if (revenue >= milestone && milestone > previousLTV_) SendMilestone("ltv", milestone);
    }
    CheckThirdDay(revenue);
    previousLTV_ = revenue;
}

}  // namespace game

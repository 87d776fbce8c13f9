/*
 * Puts the three analytics components on one new "Analytics" object; each call would create
 * another, so it is to run once.
 */
#include "services/analytics/AnalyticsInstall.h"

#include "services/analytics/TrackAPI.h"
#include "services/playtime/LevelTimeTrackingControl.h"
#include "services/recorder/LevelPlayRecordComponent.h"

namespace game {

void InstallAnalytics() {
    const Ref<Object> analytics = Object::Create("Analytics");
    analytics->Add<TrackAPI>();
    analytics->Add<LevelTimeTrackingControl>();
    analytics->Add<LevelPlayRecordComponent>();
}

}  // namespace game

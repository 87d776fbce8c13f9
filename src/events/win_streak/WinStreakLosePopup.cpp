/*
 * Warns on a loss popup that giving up drops the streak, showing the stored tier beside its
 * fallback, and reports the player's choice to analytics.
 */
#include "events/win_streak/WinStreakLosePopup.h"

#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "events/win_streak/WinStreakAnalytics.h"
#include "events/win_streak/WinStreakConfig.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/win_streak/WinStreakPrefs.h"

namespace game {

void WinStreakLosePopup::Initialize() {
    const int tier = WinStreakPrefs::GetWinStreakCurrentTier();
    currentTier->SetText(fmt::to_string(tier));
    checkpointTier->SetText(fmt::to_string(WinStreakNewConfig::Remote()->FallBackTier(tier)));
}

// On a checkpoint there is nothing to warn about, since WinStreakManager::OnLevelEnd leaves the
// tier alone on a loss there.
bool WinStreakLosePopup::IsDue() const {
    const Ref<WinStreakManager> streak = Service<WinStreakManager>();
    return streak->IsWinStreakActive() && WinStreakPrefs::GetWinStreakCurrentTier() > 0 && !streak->IsOnCheckpoint();
}

void WinStreakLosePopup::OnShow() {
    Initialize();
    warned_ = true;
}

void WinStreakLosePopup::OnKeepPlaying() {
    TrackWinStreakNewAreYouSureClaimed();
}

void WinStreakLosePopup::OnGiveUp() {
    // A give-up is reported only after OnShow, and once per showing.
    if (!warned_) return;
    TrackWinStreakNewGiveup();
    warned_ = false;
}

}  // namespace game

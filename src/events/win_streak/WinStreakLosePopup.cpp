#include "events/win_streak/WinStreakLosePopup.h"

#include "core/config/RemoteValues.h"
#include "core/storage/PlayerPrefsManager.h"
#include "events/win_streak/WinStreakConfig.h"

namespace game {

void WinStreakLosePopup::Initialize() {
    const int tier = PlayerPrefsManager::GetWinStreakCurrentTier();
    currentTier->SetText(fmt::to_string(tier));
    checkpointTier->SetText(fmt::to_string(RemoteValues::WinStreakConfig()->FallBackTier(tier)));
}

}  // namespace game

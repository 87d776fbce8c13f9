#include "board/gameplay/GiveUp.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/PlayerPrefsManager.h"

namespace game {

void RecordGiveUp() {
    const int level = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
    PlayerPrefsManager::SetLevelTryCount(level, PlayerPrefsManager::GetLevelTryCount(level) + 1);

    const Ref<IStorageAPI> storage = Service<IStorageAPI>();
    storage->CountUp("game_total_fail_count");
    storage->SetInt("current_win_streak_", 0);
    // The tasks' run of wins and the profile's win rate follow from here.
    Hub().OnLevelFailedGiveUp.Raise();
}

}  // namespace game

#include "board/gameplay/GiveUp.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/PlayerPrefsManager.h"
#include "events/task_event/TaskProgress.h"
#include "social/profile/ProfileStatType.h"

namespace game {

void RecordGiveUp() {
    if (IsTaskEventRunning()) {
        PlayerPrefsManager::SetTaskEventCurrentTaskProgress(ToString(TaskEventTaskType::CompleteLevelsConsecutive), 0);
    }
    const int level = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
    PlayerPrefsManager::SetLevelTryCount(level, PlayerPrefsManager::GetLevelTryCount(level) + 1);

    const Ref<IStorageAPI> storage = Service<IStorageAPI>();
    const int wins = storage->GetInt("game_total_win_count");
    const int fails = storage->GetInt("game_total_fail_count") + 1;
    storage->SetInt("current_win_streak_", 0);
    storage->SetInt("game_total_fail_count", fails);

    Hub().OnUpdateProfileStat.Raise(ProfileStatType::WinRate, float(wins) / float(wins + fails) * 100);
    Hub().OnLevelFailedGiveUp.Raise();
}

}  // namespace game

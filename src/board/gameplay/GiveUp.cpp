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
    const auto wins = float(storage->GetCount("game_total_win_count"));
    const auto fails = float(storage->CountUp("game_total_fail_count"));
    storage->SetInt("current_win_streak_", 0);

    Hub().OnUpdateProfileStat.Raise(ProfileStatType::WinRate, wins / (wins + fails) * 100);
    Hub().OnLevelFailedGiveUp.Raise();
}

}  // namespace game

#include "social/endgame/EndGameLeaderboardController.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/progression/ProgressionConfigs.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {

bool EndGameLeaderboardController::CheckNewLevels() const {
    const auto levels = Service<ILevelBasedGameplayAPI>();
    const auto config = LevelBasedGameplayConfigEndGame::Read();
    auto& progression = config->BaseProgressionConfigEndGame;
    return progression.IsActive && !IsEndGameLeaderBoardActive() &&
           levels->CurrentLevel() > std::ssize(progression.OrderList()) &&
           levels->CurrentEndGameLevel() < std::ssize(progression.EndGameNewOrderList());
}

bool EndGameLeaderboardController::CheckForceUpdate() const {
    const auto levels = Service<ILevelBasedGameplayAPI>();
    return CheckNewLevels() && levels->CheckNonExistingEndGameNewLevels(levels->CurrentEndGameLevel());
}

// TODO(end-game leaderboard): a panel of its own, with a button to the store page.
void EndGameLeaderboardController::OpenForceUpdatePanel() {
    Hub().OnCheckInternetWarningOpened.Raise("Update the game to play new levels!");
}

}  // namespace game

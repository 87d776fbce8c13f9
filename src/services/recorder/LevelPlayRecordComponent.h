#pragma once

#include "Prelude.h"
#include "services/recorder/LevelPlayRecord.h"

namespace game {

class GameplayManager;
class PassengerBomb;

/// When switched on remotely, writes down every move of a level and sends the record at its end.
class LevelPlayRecordComponent : public Component {
private:
    void Start() override;

    void AddMove(MoveType type, Vec2Int cell = Vec2Int(0));
    void HandleBombExplode(const Ref<PassengerBomb>& bomb);
    void HandleLevelFinished(bool isWin);

    std::optional<LevelPlayRecord> record_;
    Ref<GameplayManager> gameplayManager_;
};

}  // namespace game

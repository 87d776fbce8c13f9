#pragma once
// One attempt at a stage, move by move. Times are Unix milliseconds.

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

enum class MoveType { Move, BoosterSlot, BoosterUndo, BoosterPickPassenger, ReviveWithSlots, BombExplode, Revive };

struct GameMove {
    MoveType type = MoveType::Move;
    int x = 0;
    int y = 0;
    int64_t timestamp = 0;
    JSON_FIELDS(type, x, y, timestamp)
};

struct LevelPlayRecord {
    int levelId = 0;
    int userLevel = 0;
    bool isCompleted = false;
    std::vector<GameMove> moves;
    int64_t startTime = 0;
    int64_t endTime = 0;
    JSON_FIELDS(levelId, userLevel, isCompleted, moves, startTime, endTime)
};

}  // namespace game

#pragma once

#include "Prelude.h"

namespace game {

/// The player's stored place in the progression.
class ILevelBasedGameplayStorageAPI {
public:
    virtual ~ILevelBasedGameplayStorageAPI() = default;

    /// Counts from 1.
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
    /// How many of the end game's new levels have been won.
    virtual int EndGameLevel() const = 0;
    virtual void SetEndGameLevel(int endGameLevel) = 0;
};

}  // namespace game

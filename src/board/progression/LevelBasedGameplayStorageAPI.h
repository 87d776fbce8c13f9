#pragma once

#include "Prelude.h"
#include "board/progression/ILevelBasedGameplayStorageAPI.h"

namespace game {

/// Keeps the player's place in the progression in the cloud-synced storage.
class LevelBasedGameplayStorageAPI : public Component, public ILevelBasedGameplayStorageAPI {
public:
    int Level() const override;
    void SetLevel(int level) override;
    int EndGameLevel() const override;
    void SetEndGameLevel(int endGameLevel) override;

private:
    void OnCreate() override;
};

}  // namespace game

#pragma once

#include "Prelude.h"
#include "flow/hud/stagePoint.h"

namespace game {

/// The row of dots that shows how far into a level of several stages the player is.
class LevelProgressBarController : public Component {
public:
    /// `currentLevel` is the index of the stage on the board.
    void SetData(int totalLevel, int currentLevel) {
        for (int i = 0; i < std::ssize(stagePoints); ++i) {
            stagePoints[i]->SetActive(i < totalLevel);
            stagePoints[i]->UpdateStagePoint(i <= currentLevel);
        }
    }

    std::vector<Ref<stagePoint>> stagePoints;
};

}  // namespace game

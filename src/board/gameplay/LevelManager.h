#pragma once

#include "Prelude.h"

namespace game {

class Level;
struct LevelConfig;

/// Owns the boards of the level being played: one for each stage, side by side.
class LevelManager : public Component {
public:
    Ref<Level> LoadLevel(std::vector<std::shared_ptr<LevelConfig>> levelConfigs, int levelIndex);
    Ref<Level> LoadNextLevel();
    void UnloadLevels();

    /// Whether the stage last built is the level's last.
    bool IsTheLastLevel() const { return levelsLoaded_.size() == levelConfigs_.size(); }
    /// The index of the next stage to build. It rises only once the camera sets off for a later stage.
    int CurrentConfigIndex() const { return currentConfigIndex_; }
    /// The index of the stage on the board.
    int CurrentStageIndex() const { return std::max(0, int(levelsLoaded_.size()) - 1); }

private:
    void OnCreate() override;
    void Start() override;
    Ref<Level> AddStage();
    /// Frees the pieces that the pools keep beyond what the board just built took. Kept, they would hold for the
    /// rest of the run whatever the biggest board met so far needed, and the buses of every skin worn so far; and lets
    /// go of the models of mechanics that no piece shows any more.
    static void ReleaseIdlePieces();

    std::vector<Ref<Level>> levelsLoaded_;
    std::vector<std::shared_ptr<LevelConfig>> levelConfigs_;
    int currentConfigIndex_ = 0;
    int levelIndex_ = 0;
};

}  // namespace game

#pragma once

#include "Prelude.h"
#include "flow/theming/DifficultyHueColors.h"

namespace game {

class DifficultyIndicator;

/// Plays the difficulty's banner when a level starts, and can tint the board to match.
class DifficultyThemeController : public Component {
public:
    void RenderDifficultyTheme(LevelDifficulty difficulty);
    void ResetWallColors();
    void ResetSlotColors();
    void ResetWaitingSlotColors();

    Ref<DifficultyIndicator> difficultyIndicator;
    DifficultyHueColors difficultyHueColors;

private:
    using Renderers = std::vector<Ref<MeshRenderer>>;

    void OnCreate() override;
    void HandleLevelStarted(int level);
    void FindBackground();

    Renderers pavementMeshRenderers_;
    Renderers wallMeshRenderers_;
    Renderers slotMeshRenderers_;
    Renderers waitingSlotMeshRenderers_;
    /// One for each environment.
    Renderers roadMeshRenderers_;
    Renderers backgroundMeshRenderers_;
};

}  // namespace game

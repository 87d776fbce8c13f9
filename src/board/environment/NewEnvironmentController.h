#pragma once

#include "Prelude.h"

namespace game {

/// Chooses between the two environments, and fits the new one's floor, corner posts and shore to each stage.
class NewEnvironmentController : public Component {
public:
    void Init();
    void OnLevelLoaded(int levelIndex, int levelID, int currentStageLevel);
    /// Stretches the gradient from its start to the bottom of the view.
    void SetGradientToCameraFrustum();
    void SetCorners(const Ref<Object>& leftCorner, const Ref<Object>& rightCorner);

    Ref<Camera> mainCamera;
    Ref<Object> oldEnvironment;
    Ref<Object> newEnvironment;
    /// These lie flat, so their y scale is their depth.
    Ref<Object> mask;
    Ref<Object> gradientSprite;
    Ref<Object> gradientStartPos;
    Ref<Object> leftCornerMask;
    Ref<Object> rightCornerMask;

private:
    void OnCreate() override;
};

}  // namespace game

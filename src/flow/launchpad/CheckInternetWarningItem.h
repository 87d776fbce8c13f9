#pragma once

#include "Prelude.h"

namespace game {

/// The toast that says there is no connection: it drifts up, fades and hides itself.
class CheckInternetWarningItem : public Component {
public:
    /// Show the object first. Starts over when a warning is already showing.
    void SetAnimation(std::string text);

    Ref<ui::Text> warningText;
    Ref<ui::Group> group;
    float moveDuration = 0.5f;
    float fadeDuration = 0.5f;
    float upDistance = 5;

private:
    void OnCreate() override { defaultPosY_ = SceneObject()->LocalPosition().y; }
    Routine Show();

    float defaultPosY_ = 0;
    RoutineHandle showRoutine_;
};

}  // namespace game

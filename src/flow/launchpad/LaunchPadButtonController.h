#pragma once

#include "Prelude.h"
#include "core/hub/GamePlayActions.h"

namespace game {

/// Moves its column of side buttons down while the quest bar takes up the top of the home screen.
class LaunchPadButtonController : public Component {
public:
    float yWithQuestBar = 0;
    float yWithoutQuestBar = 0;

private:
    void OnCreate() override { Hub().OnDynamicQuestBarShown.Add(this, &LaunchPadButtonController::Place); }

    void Place(bool isQuestBarShown) {
        const Ref<Object> column = SceneObject();
        column->SetAnchoredPosition({column->AnchoredPosition().x, isQuestBarShown ? yWithQuestBar : yWithoutQuestBar});
    }
};

}  // namespace game

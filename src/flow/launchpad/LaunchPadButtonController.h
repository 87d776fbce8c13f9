#pragma once

#include "Prelude.h"
#include "core/hub/GamePlayActions.h"

namespace game {

/// Moves its column of side buttons down while the quest bar takes up the top of the home screen, and shrinks the
/// column while it holds more buttons than fit above the navbar.
class LaunchPadButtonController : public Component {
public:
    float yWithQuestBar = 0;
    float yWithoutQuestBar = 0;
    /// What the column keeps clear at the bottom of its parent, in canvas units.
    float bottomClearance = 0;

private:
    void OnCreate() override { Hub().OnTopBarShown.Add(this, &LaunchPadButtonController::Place); }

    void Place(bool isQuestBarShown) {
        const Ref<Object> column = SceneObject();
        column->SetAnchoredPosition({column->AnchoredPosition().x, isQuestBarShown ? yWithQuestBar : yWithoutQuestBar});
    }

    void LateUpdate() override {
        const Ref<Object> column = SceneObject();
        const float height = column->rect->sizeDelta.y;
        const float room = ui::Canvas::ScreenRect(column->Parent()).Size().y / ui::Canvas::PixelsPerUnit() +
                           column->AnchoredPosition().y - bottomClearance;
        column->SetLocalScale(height > room && room > 0 ? room / height : 1);
    }
};

}  // namespace game

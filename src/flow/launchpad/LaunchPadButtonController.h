#pragma once

#include "Prelude.h"
#include "core/hub/GamePlayActions.h"

namespace game {

/// Moves its column of side buttons down while the quest bar takes up the top of the home screen, and shrinks the
/// column when its buttons would otherwise run down under the navigation bar.
class LaunchPadButtonController : public Component {
public:
    float yWithQuestBar = 0;
    float yWithoutQuestBar = 0;
    /// What the column leaves free at the bottom of its parent.
    float bottomRoom = 0;

private:
    void OnCreate() override { Hub().OnDynamicQuestBarShown.Add(this, &LaunchPadButtonController::Place); }

    void Place(bool isQuestBarShown) {
        const Ref<Object> column = SceneObject();
        column->SetAnchoredPosition({column->AnchoredPosition().x, isQuestBarShown ? yWithQuestBar : yWithoutQuestBar});
    }

    // The column's height is that of its buttons as the last layout placed them.
    void LateUpdate() override {
        const Ref<Object> column = SceneObject();
        const float height = column->Size().y;
        const float room = column->Parent()->Size().y + column->AnchoredPosition().y - bottomRoom;
        column->SetLocalScale(height > room && room > 0 ? room / height : 1.0f);
    }
};

}  // namespace game

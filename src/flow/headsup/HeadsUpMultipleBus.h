#pragma once

#include "Prelude.h"
#include "flow/headsup/IHeadsUpPanel.h"

namespace game {

/// Makes up with coins for the double-bus booster, to a player who had it before it was switched off.
class HeadsUpMultipleBus : public Component, public IHeadsUpPanel {
public:
    bool CheckCondition() override;
    Ref<Object> GetObject() const override { return SceneObject(); }

    Ref<ui::Button> continueButton;
    Ref<ui::Text> coinText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void GiveReward();
};

}  // namespace game

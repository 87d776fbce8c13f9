#pragma once

#include "Prelude.h"

namespace game {

/// The block of a failure popup that shows the quest passengers at stake.
class DynamicQuestLevelFailPopup : public Component {
public:
    /// Reads "+" and the count, with the quest's passenger.
    void Initialize(int collectable);

    Ref<ui::Text> amount;
    Ref<ui::Image> icon;
};

}  // namespace game

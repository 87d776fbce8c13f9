#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The block of a failure popup that shows the quest passengers at stake.
class DynamicQuestLevelFailPopup : public LossWarningBlock {
public:
    /// Reads "+" and the count, with the quest's passenger.
    void Initialize(int collectable);

    bool IsDue() const override;
    void OnShow() override;

    Ref<ui::Text> amount;
    Ref<ui::Image> icon;
};

}  // namespace game

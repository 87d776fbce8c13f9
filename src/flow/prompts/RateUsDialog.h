#pragma once

#include "Prelude.h"

namespace game {

/// Stands in for a phone's rating dialog: it offers the game's store page.
class RateUsDialog : public Component {
public:
    Ref<ui::Button> rateButton;
    Ref<ui::Button> closeButton;

private:
    void OnCreate() override;
    void Rate();
};

}  // namespace game

#pragma once

#include "Prelude.h"

namespace game {

/// Hides its object some time after each showing.
class AutoInActiveObject : public Component {
public:
    explicit AutoInActiveObject(float delay) : delay_(delay) {}

protected:
    void OnEnable() override { StartRoutine(HideLater()); }

private:
    Routine HideLater() {
        co_await Seconds(delay_);
        SetActive(false);
    }

    float delay_;
};

}  // namespace game

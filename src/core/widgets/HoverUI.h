/*
 * Starts an endless tween for each listed item in Start, so an item added to the list later stays
 * still.
 */
#pragma once

#include "Prelude.h"

namespace game {

/// Makes decorations float up and down.
class HoverUI : public Component {
public:
    std::vector<Ref<Object>> items;

protected:
    void Start() override {
        for (const Ref<Object>& item : items) {
            // An item at height 10 swings between 10 and 60.
            Tween::LocalMoveY(item, item->LocalPosition().y + kRise, kRiseSeconds)
                .Ease(Ease::InOutSine)
                .Loops(kForever, LoopType::Yoyo);
        }
    }

private:
    static constexpr float kRise = 50;
    static constexpr float kRiseSeconds = 2;
};

}  // namespace game

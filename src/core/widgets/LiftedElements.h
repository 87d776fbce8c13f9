#pragma once

#include "Prelude.h"

namespace game {

/// Interface objects taken out of their places to be drawn above something else, and put back as they were.
class LiftedElements {
public:
    /// Moves the elements under `above`, where they keep their places on the screen and overlap in their old order
    /// among siblings. The layouts of their parents stand still while they are away.
    void Lift(const std::vector<Ref<Object>>& elements, const Ref<Object>& above);
    /// Gives each back its parent, its place among its siblings and its parent's layout. Nothing lifted, nothing done.
    void PutBack();

private:
    struct Lifted {
        Ref<Object> element;
        Ref<Object> parent;
        int siblingIndex = 0;
        Ref<ui::Layout> layoutGroup;
    };

    std::vector<Lifted> lifted_;
};

}  // namespace game

#pragma once

#include "Prelude.h"
#include "art/Kit.h"

namespace game {

/// Shows a count out of a total on the `kit::ProgressBar` that it is added to.
class SimpleProgressBar : public Component {
public:
    void Render(int current, int total) {
        const auto bar = SceneObject()->Find<kit::Bar>();
        bar->SetFill(total > 0 ? float(current) / float(total) : 0);
        bar->label->SetText(fmt::format("{}/{}", current, total));
    }
};

}  // namespace game

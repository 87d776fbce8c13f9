#pragma once

#include "Prelude.h"

namespace game {

class LaunchpadScrollController;
class LaunchpadWorldBuilder;

struct HomeWorld {
    Ref<Object> camera;
    Ref<LaunchpadWorldBuilder> builder;
    Ref<LaunchpadScrollController> scrollController;
};

/// The home screen's camera and bus, and the place where its road is laid.
HomeWorld BuildHomeWorld(const Target& parent);

}  // namespace game

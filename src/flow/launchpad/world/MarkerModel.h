#pragma once

#include "Prelude.h"

namespace game {

class SegmentLevelView;

/// The numbered pedestal of one level on the home road.
Ref<SegmentLevelView> BuildLevelMarker(const Target& parent, Vec3 at);

}  // namespace game

#pragma once

#include "Prelude.h"

namespace game {

// The home road. It winds past the level markers: right of the odd ones and left of the even ones.

/// The height of the asphalt above the grass.
inline constexpr float kRoadHeight = 0.06f;

/// The middle of the road, that far along a segment.
Vec3 RoadCentre(float z);
Vec3 RoadDirection(float z);

Target BuildRoadSegment(Ref<Object> parent);

}  // namespace game

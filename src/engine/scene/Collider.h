#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A box, in its object's space, that rays can hit.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0));

    Vec3 size;
    Vec3 center;
};

struct RayHit {
    Ref<Object> object;
    Vec3 point;
    float distance;
};

inline constexpr uint32_t kAllLayers = ~0u;

/// The nearest active collider on one of the mask's layers. A ray does not hit a box that it starts in.
std::optional<RayHit> RayCast(const Ray& ray, float maxDistance, uint32_t layerMask = kAllLayers);

}  // namespace engine

#include "engine/scene/Collider.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// How far along the ray it enters the box.
std::optional<float> Entry(const Ray& ray, const BoxCollider& box, const Mat4& world) {
    if (glm::determinant(world) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    const Vec3 origin = TransformPoint(toLocal, ray.origin) - box.center;
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.size[axis] / 2;
        if (std::abs(direction[axis]) < 1e-8f) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / direction[axis];
        const float high = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void Cast(Object& object, const Mat4& parent, const Ray& ray, uint32_t layerMask, RayHit& nearest) {
    if (!object.IsActive() || object.rect) return;
    const Mat4 world = parent * object.LocalMatrix();
    for (const auto& component : object.OwnedComponents()) {
        const auto* box = dynamic_cast<const BoxCollider*>(component.get());
        if (!box || !box->IsEnabled() || !(layerMask >> object.layer & 1)) continue;
        const std::optional<float> distance = Entry(ray, *box, world);
        if (distance && *distance <= nearest.distance) nearest = {&object, ray.At(*distance), *distance};
    }
    for (const auto& child : object.OwnedChildren()) Cast(*child, world, ray, layerMask, nearest);
}

}  // namespace

std::optional<RayHit> RayCast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    RayHit nearest{.distance = maxDistance};
    Cast(Scene::Current().Root(), Mat4(1), {ray.origin, glm::normalize(ray.direction)}, layerMask, nearest);
    return nearest.object ? std::optional(nearest) : std::nullopt;
}

}  // namespace engine

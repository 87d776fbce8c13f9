/*
 * Picks the camera to draw and converts between world points, screen pixels and rays. Cameras
 * enter a per-game list on creation, which Main searches. The projections share HalfExtent, so
 * picking and drawing agree on the view's shape.
 */
#include "engine/render/Camera.h"

#include "engine/input/Input.h"
#include "engine/render/WorldBatch.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kReferenceAspect = 9.0f / 16;

struct Cameras {
    std::vector<Ref<Camera>> all;
};

}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> best;
    for (const Ref<Camera>& camera : PerGame<Cameras>().all) {
        // With equal priorities the camera created later wins, because of `>=`.
        if (camera && camera->IsActiveAndEnabled() && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

void Camera::OnCreate() {
    std::erase(PerGame<Cameras>().all, nullptr);
    PerGame<Cameras>().all.push_back(this);
}

// Half the view's size at distance 1. At 9:16 and 40 degrees it is about 0.205 by 0.364; at 9:18
// the height grows by 1.125 to 0.409 and the width stays 0.205.
Vec2 Camera::HalfExtent() const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, kReferenceAspect / aspect);
    return {halfHeight * aspect, halfHeight};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::inverse(SceneObject()->Rotation()) * (point - Position());
    // Screen y runs down, hence the minus. Behind the camera z is negative and mirrors x and y, so
    // check z first.
    const Vec2 fromCenter = Vec2(seen.x, -seen.y) / (HalfExtent() * seen.z);
    return {(fromCenter + 1.0f) * Screen::Size() / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distanceAhead) const {
    const Vec2 slope = (pixel / Screen::Size() * 2.0f - 1.0f) * HalfExtent();
    return Position() + SceneObject()->Rotation() * Vec3(slope.x, -slope.y, 1) * distanceAhead;
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    return {Position(), glm::normalize(ScreenToWorld(pixel, farPlane) - Position())};
}

Mat4 Camera::ViewProjection() const {
    return Perspective(Position(), SceneObject()->Rotation(), HalfExtent(), nearPlane, farPlane);
}

}  // namespace engine

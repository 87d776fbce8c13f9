#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A perspective view along its object's forward axis, filling the screen behind the interface.
/// It sees every active object in range, so separate worlds stand far apart.
class Camera : public Component {
public:
    /// The active, enabled camera of the highest priority: the one that is drawn. May be empty.
    static Ref<Camera> Main();

    /// Pixels from the top left in x and y, and the distance ahead of the camera in z.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 pixel, float distanceAhead) const;
    Ray ScreenPointToRay(Vec2 pixel) const;
    Mat4 ViewProjection() const;

    /// Vertical, in degrees, on a 9:16 screen. A taller screen keeps that width and sees more above and below.
    float fieldOfView = 40;
    float nearPlane = 1;
    float farPlane = 200;
    int priority = 0;
    Color background = kBlack;

protected:
    void OnCreate() override;

private:
    Vec2 HalfExtent() const;
};

}  // namespace engine

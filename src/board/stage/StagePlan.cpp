#include "board/stage/StagePlan.h"

namespace game::stage {
namespace {

constexpr float kLowestPitch = 54;
/// Deep grids are seen from higher up, so that their rows hide less of each other.
constexpr int kRowsAtLowestPitch = 7;
constexpr float kPitchPerRow = 2;
constexpr float kHighestPitch = 60;
constexpr float kFieldOfView = 22;
constexpr float kAspect = 9.f / 16;
// The free band of the screen, from -1 at its bottom to 1 at its top. Taller screens only add room.
constexpr float kBelowHud = 1 - 2 * 215.f / 1920;
/// The booster bar may itself stand on a banner.
constexpr float kAboveBoosters = -1 + 2 * 450.f / 1920;

/// Half of the bench with the power-up's place in it.
constexpr float kBenchHalfWidth = 5.35f;
constexpr float kWallMargin = 0.4f;
/// The heads on the upper deck.
constexpr Vec3 kTopPoint{0, 3, kBusZ + 0.3f};
/// The share of the spare height that goes above the bus.
constexpr float kHeadroom = 0.65f;

float Rounded(float value) {
    return std::round(value * 100) / 100;
}

}  // namespace

CameraPreset FrameGrid(int gridX, int gridY) {
    const float pitch =
        std::clamp(kLowestPitch + kPitchPerRow * (gridY - kRowsAtLowestPitch), kLowestPitch, kHighestPitch);
    const Quat rotation = Euler({pitch, 0, 0});
    const Vec3 forward = rotation * kForward;
    const Vec3 up = rotation * kUp;
    const float slope = std::tan(glm::radians(kFieldOfView / 2));

    const Vec3 gridCorner{gridX * kCell / 2 + kWallMargin, 0, GridBackZ(gridY) - kWallMargin};
    const Vec3 benchEnd{kBenchHalfWidth, 0, kExtraPlacesZ};

    // The camera stands at `up * lift - forward * distance`. The top point sets a least lift, the corner a greatest.
    auto liftThatPuts = [&](Vec3 point, float screenY, float distance) {
        return glm::dot(point, up) - screenY * slope * (glm::dot(point, forward) + distance);
    };
    auto distanceThatShows = [&](Vec3 point) { return point.x / (slope * kAspect) - glm::dot(point, forward); };
    const float distanceForHeight =
        (liftThatPuts(kTopPoint, kBelowHud, 0) - liftThatPuts(gridCorner, kAboveBoosters, 0)) /
        (slope * (kBelowHud - kAboveBoosters));
    const float distance = std::max({distanceThatShows(gridCorner), distanceThatShows(benchEnd), distanceForHeight});
    const float lift = Lerp(liftThatPuts(kTopPoint, kBelowHud, distance),
                            liftThatPuts(gridCorner, kAboveBoosters, distance), kHeadroom);

    const Vec3 position = up * lift - forward * distance;
    return {{0, Rounded(position.y), Rounded(position.z)}, {pitch, 0, 0}, kFieldOfView};
}

}  // namespace game::stage

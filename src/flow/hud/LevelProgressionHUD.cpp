/*
 * Lights the points of a staged level by growing each lit image from nothing to full size.
 */
#include "flow/hud/LevelProgressionHUD.h"

namespace game {

namespace {

constexpr float kLightUpSeconds = 0.7f;

}  // namespace

void LevelProgressionHUD::Render(int totalPoints) {
    SetActive(totalPoints > 1);
    if (totalPoints <= 1) return;
    for (int i = 0; i < std::ssize(points); ++i) {
        points[i]->SetActive(i < totalPoints);
        // `at` checks the index, so each entry in `points` needs its partner in `pointsActive`.
        pointsActive.at(i)->SetActive(i == 0);
        pointsActive[i]->SetLocalScale(i == 0 ? 1 : 0);
    }
}

void LevelProgressionHUD::UpdateProgression(int pointToActive) {
    const Ref<Object> point = pointsActive.at(pointToActive);
    point->SetActive(true);
    Tween::Scale(point, 1, kLightUpSeconds);
}

}  // namespace game

/*
 * Shifts the world along z while the player drags, and eases it back to rest on release. Update
 * drives this with two flags: a press sets isScrolling_, a release hands over to isScrollingBack_,
 * and ResetScroll clears both. The bus smoke is off from the press until the world is almost home.
 */
#include "flow/launchpad/world/LaunchpadScrollController.h"

namespace game {

namespace {

constexpr float kSmokeDistance = 0.25f;
constexpr float kSnapDistance = 0.01f;

}  // namespace

void LaunchpadScrollController::Update() {
    const Pointer& pointer = Input::GetPointer();
    if (pointer.wentDown) {
        touchStart_ = pointer.position;
        tempWorldStartPosition_ = worldTransform->LocalPosition();
        isScrolling_ = true;
        isScrollingBack_ = false;
        ShowSmoke(false);
    } else if (isScrolling_ && !pointer.isDown) {
        // Not `wentUp`: the release may have come while a popup had this component disabled.
        isScrolling_ = false;
        isScrollingBack_ = true;
    }

    // A press that began on the UI still hides the smoke and ends in a spring back, but drags
    // nothing.
    if (isScrolling_ && !ui::HitTest(touchStart_)) FollowDrag(pointer.position);
    if (isScrollingBack_) SpringBack();
}

void LaunchpadScrollController::FollowDrag(Vec2 pointer) {
    const float downwards = pointer.y - touchStart_.y;
    // The curve has to give 1 for no drag, or the world would jump on the press. Where it gives
    // 0.7 and maxScrollDistance is 10, amount is 3.
    const float amount = (1 - Evaluate(scrollCurve, std::abs(downwards) / Screen::Size().y)) * maxScrollDistance;
    const float offset = std::clamp(downwards > 0 ? -amount : amount, -maxScrollDistance, maxScrollDistance);

    // The limit counts from rest, not from where this drag began: a drag of 3 that starts 8 away
    // stops at 10.
    Vec3 position = worldStartPosition_;
    position.z =
        std::clamp(tempWorldStartPosition_.z + offset, position.z - maxScrollDistance, position.z + maxScrollDistance);
    worldTransform->SetLocalPosition(position);
}

void LaunchpadScrollController::SpringBack() {
    // Capped at 1 so that a long frame lands on the rest position instead of overshooting it.
    const float share = std::clamp(scrollBackSpeed * Time::Delta(), 0.0f, 1.0f);
    const Vec3 position = Lerp(worldTransform->LocalPosition(), worldStartPosition_, share);
    worldTransform->SetLocalPosition(position);

    const float distance = glm::distance(position, worldStartPosition_);
    if (distance < kSmokeDistance) ShowSmoke(true);
    // Each step covers a share of what is left, so it is this snap that ends the movement.
    if (distance < kSnapDistance) ResetScroll();
}

void LaunchpadScrollController::ResetScroll() {
    isScrolling_ = false;
    isScrollingBack_ = false;
    ShowSmoke(true);
    worldTransform->SetLocalPosition(worldStartPosition_);
}

void LaunchpadScrollController::ShowSmoke(bool shown) {
    busSmoke->SetActive(shown);
    busSmokeTrail->SetActive(shown);
}

}  // namespace game

#pragma once

#include "Prelude.h"

namespace game {

/// Lets the player pull the home world a little way up or down the road; let go, it springs back.
class LaunchpadScrollController : public Component {
public:
    void ResetScroll();

    Ref<Object> worldTransform;
    Ref<Object> busSmoke;
    Ref<Object> busSmokeTrail;
    /// The share of `maxScrollDistance` that is left after a drag over that share of the screen's height.
    Curve<float> scrollCurve;
    float maxScrollDistance = 10;
    float scrollBackSpeed = 1;

private:
    void OnCreate() override { worldStartPosition_ = worldTransform->LocalPosition(); }
    void Update() override;
    void FollowDrag(Vec2 pointer);
    void SpringBack();
    void ShowSmoke(bool shown);

    Vec2 touchStart_{0};
    bool isScrolling_ = false;
    bool isScrollingBack_ = false;
    /// Where the world rests, and where it was when the pointer went down.
    Vec3 worldStartPosition_{0};
    Vec3 tempWorldStartPosition_{0};
};

}  // namespace game

#pragma once

#include "Prelude.h"
#include "art/Kit.h"

namespace game {

/// The profile button of the home screen's top bar: the player's avatar, in their frame when frames are on. It opens
/// the statistics tab when that is on, the edit panel otherwise, once the launchpad's steps have run.
class ProfileView : public Component {
public:
    void UpdateProfile();
    void ShowProfilePanel();
    void PlayFrameAnimation();
    bool FramesOn() const { return framesOn_; }

    // Built by the layout.
    Ref<Object> holder;
    Ref<ui::Button> button;
    /// The plain plate, and the gold one of the premium pass.
    Ref<Object> plainBackground;
    Ref<Object> premiumBackground;
    Ref<ui::Image> plainAvatar;
    kit::FramedAvatarParts frame;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void Refresh();
    void ShowBackgrounds();

    bool active_ = false;
    bool framesOn_ = false;
    bool stepsCompleted_ = true;
    bool launchpadVisible_ = true;
    bool fullScreenEventOpen_ = false;
    bool homeLayout_ = true;
};

}  // namespace game

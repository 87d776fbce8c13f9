/*
 * Shows the player's avatar, and their frame when frames are on, as a button on the home screen
 * that opens the profile tab or the edit panel. Hub events set flags that Refresh combines into
 * one visibility, while UpdateProfile redraws the picture. The completed launchpad steps start the
 * frame's animation and also let taps through.
 */
#include "social/profile/ProfileView.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/IPremiumPass.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "social/profile/ProfileFrames.h"
#include "social/profile/ProfilePrefs.h"
#include "social/profile/ProfileTabManager.h"

namespace game {
namespace {

constexpr float kPremiumRedrawSeconds = 0.1f;
constexpr int kShownFromLevel = 2;

}  // namespace

void ProfileView::OnCreate() {
    // An owned frame is stored in the frame that grants it, whether or not the button shows.
    Hub().OnUnlockNewProfileFrame.Add(this, [](int id) { ProfilePrefs::SetHasProfileFrame(id, true); });
}

void ProfileView::Start() {
    active_ = RemoteValues::ProfileIsActive();
    framesOn_ = RemoteValues::ProfileEditFramesConfig()->IsActive;
    // Comes before the early return, so the button is hidden when the feature is off.
    Refresh();
    if (!active_) return;
    button->onClick.Add(this, &ProfileView::ShowProfilePanel);
    Hub().OnProfileImageChanged.Add(this, [this] {
        // The redraw stops the clip and sets its pose, so playing has to come after it.
        UpdateProfile();
        PlayFrameAnimation();
    });
    Hub().OnLaunchPadVisible.Add(this, [this](bool visible) {
        launchpadVisible_ = visible;
        // Each time the launchpad appears, its steps must complete again before taps work.
        if (visible) stepsCompleted_ = false;
        Refresh();
    });
    Hub().OnFullScreenEventOpened.Add(this, [this] { fullScreenEventOpen_ = true, Refresh(); });
    Hub().OnFullScreenEventClosed.Add(this, [this] { fullScreenEventOpen_ = false, Refresh(); });
    Hub().UpdateTopBarByMainMenu.Add(this, [this](bool isHome) { homeLayout_ = isHome, Refresh(); });
    Hub().OnAllLaunchpadStepsCompleted.Add(this, [this] {
        stepsCompleted_ = true;
        PlayFrameAnimation();
    });
    Service<IPremiumPass>()->OnPremiumActivated.Add(this, [this] {
        // The redraw asks for the premium state again after 0.1 seconds, and checks first that the
        // view still exists.
        Run::After(kPremiumRedrawSeconds, [self = Ref<ProfileView>(this)] {
            if (self) self->UpdateProfile();
        });
    });
    UpdateProfile();
}

void ProfileView::Refresh() {
    // All the conditions must hold at once. The level is read afresh, so on level 1 the button
    // stays hidden, and from level 2 it appears at the next call.
    const bool shown = active_ && launchpadVisible_ && !fullScreenEventOpen_ && homeLayout_ &&
                       Service<ILevelBasedGameplayAPI>()->CurrentLevel() >= kShownFromLevel;
    holder->SetActive(shown);
}

void ProfileView::ShowBackgrounds() {
    const bool premium = Service<IPremiumPass>()->IsPremiumActive();
    // With frames on, both plain backgrounds are off whatever the premium state, and the frame's
    // holder takes their place.
    plainBackground->SetActive(!framesOn_ && !premium);
    premiumBackground->SetActive(!framesOn_ && premium);
    plainAvatar->SetActive(!framesOn_);
    frame.holder->SetActive(framesOn_);
}

void ProfileView::UpdateProfile() {
    ShowBackgrounds();
    const ProfileData profile = ProfilePrefs::GetProfileData();
    plainAvatar->sprite = AvatarPicture(profile.avatarID);
    if (framesOn_) {
        // Pose 1 leaves an animated frame at the end of its clip until PlayFrameAnimation runs it.
        ShowProfileFrame(frame, ProfileFrameForShowing(profile.frameID), 1);
        frame.avatar->sprite = AvatarPicture(profile.avatarID);
    }
}

void ProfileView::PlayFrameAnimation() {
    // ShowProfileFrame leaves this parent active only for an animated frame, so a still one plays
    // nothing.
    if (framesOn_ && frame.animatedFrame->SceneObject()->Parent()->IsActive()) frame.animator->Play("animation");
}

void ProfileView::ShowProfilePanel() {
    // Taps do nothing until the launchpad steps are done, so neither panel opens during them.
    if (!stepsCompleted_) return;
    Service<IHapticAPI>()->PlaySoft();
    const auto tab = Service<ProfileTabManager>();
    // The tab takes precedence when it is active; its own edit button leads on to the edit panel.
    // Only the direct way to the edit panel is tracked here.
    if (tab->IsTabActive()) return tab->ShowPanel();
    Service<ITrackAPI>()->TrackEditPanelOpenedFromMainMenu();
    Hub().OnProfileEditPanelOpened.Raise(false);
}

}  // namespace game

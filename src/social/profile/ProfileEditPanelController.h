#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "core/storage/ProfileData.h"
#include "flow/launchpad/ILaunchpadStep.h"
#include "flow/rewards/IProfileFrameLook.h"
#include "social/profile/ProfileFrames.h"

namespace game {

class ProfileEditPanelController;

/// One avatar of the panel's list.
struct AvatarItem {
    int id = 0;
    Ref<ui::Button> button;
    Ref<ui::Image> picture;
    Ref<ui::Box> background;
    Ref<Object> tick;
};

/// One frame of the panel's list, with what the remote list says of it.
struct ProfileFrameItem {
    ProfileFrameProperties properties;
    std::optional<ProfileEditFrameData> entry;
    bool selectable = true;
    Ref<ui::Button> button;
    kit::FramedAvatarParts look;
    Ref<Object> lock;
    Ref<Object> tick;
    /// The bubble with the locked frame's message.
    Ref<Object> bubble;
    Ref<ui::Text> info;

    int ID() const { return properties.ID; }
    bool IsLocked() const { return !selectable; }
};

/// The panel where the player picks a name, an avatar and, with frames on, a frame; it saves on the device and to the
/// backend. As a launchpad step it opens once by itself, on the second chain of a run past a level.
class ProfileEditPanelController : public Component, public ILaunchpadStep, public IProfileFrameLook {
public:
    static constexpr int kMaxNameLength = 15;

    Routine WaitForCompleted() override;

    void OnProfileEditShown(bool onText);
    void OnProfileEditClosed();
    void OnClickSaveButton();
    /// Stores the name, or the stored one when it is empty, with the selected avatar and frame, and sends them. The
    /// panel closes once the backend has it, or has not answered, or when leaderboards are off.
    void SaveProfile(const std::string& name);
    void ChangeSelectedAvatar(int id);
    void ChangeSelectedFrame(int id);
    /// Makes the frame the player's and stores it with the stored name and avatar, whatever the panel holds.
    void ChangeAndSaveFrame(int id);
    void RearrangeFrames();
    bool AreFramesActive() const override;
    void ShowFrame(const kit::FramedAvatarParts& parts, int frameID, float pose) const override;
    bool IsFrameAnimated(int frameID) const override;
    std::string CurrentAvatar() const override;
    void WearFrame(int frameID) override { ChangeAndSaveFrame(frameID); }
    void ShowMessage(std::string text);
    bool IsOpen() const { return panel && panel->IsActive(); }
    bool FramesOn() const { return framesOn_; }
    int SelectedFrame() const { return selectedFrame_.ID; }

    /// Whether a name may be saved: letters and digits only, each with the marks on it (no control character),
    /// three to `kMaxNameLength` of them; otherwise the message to show.
    static std::optional<std::string> CheckName(std::string_view name);

    // Built by the layout. The frame parts exist only in the frames layout.
    Ref<Object> panel;
    Ref<Object> mainWindow;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> saveButton;
    Ref<ui::TextField> nameInput;
    Ref<ui::Text> message;
    Ref<ui::Image> plainAvatar;
    kit::FramedAvatarParts preview;
    Ref<ui::Button> avatarsTab;
    Ref<ui::Button> framesTab;
    Ref<Object> avatarsPage;
    Ref<Object> framesPage;
    std::vector<AvatarItem> avatars;
    std::vector<ProfileFrameItem> frames;
    std::function<void(bool avatarsShown)> showTab;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void Store(const ProfileData& profile, bool fromPanel);
    void OnSuccess();
    void OnFailed();
    void CloseMainWindow();
    void ShowTab(bool avatarsShown);
    void RefreshAvatars();
    void RefreshFrame(ProfileFrameItem& item);
    void ShowPreview(bool play);
    void OnFrameTapped(size_t index);
    void CloseInfoBubbles();
    bool IsShown(const ProfileFrameItem& item) const;
    void OnPremiumActivated();

    bool framesOn_ = false;
    int selectedAvatar_ = 0;
    ProfileFrameProperties selectedFrame_;
    int launchCount_ = 0;
    std::vector<ProfileEditFrameData> remoteFrames_;
    RoutineHandle messageHide_;
};

}  // namespace game

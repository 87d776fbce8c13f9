/*
 * Draws another player's avatar in one of two looks, chosen by the remote frames switch, which is
 * read again on each update. Both looks are built at once and start as the plain one; updates then
 * toggle and refill the same objects.
 */
#include "social/profile/LeaderBoardProfileView.h"

#include "core/config/RemoteValues.h"
#include "social/profile/ProfileFrames.h"

namespace game {
namespace {

bool FramesOn() {
    return RemoteValues::ProfileEditFramesConfig()->IsActive;
}

}  // namespace

void LeaderBoardProfileView::SetProfile(int avatarID, int status, int frameID) {
    UpdateProfile(avatarID, frameID);
    // Runs after UpdateProfile, which hides the premium plate each time; chosen earlier, the plate
    // would be lost. With frames on both plates stay hidden, whatever the status.
    if (FramesOn()) return;
    plainBackground->SetActive(status != 1);
    premiumBackground->SetActive(status == 1);
}

void LeaderBoardProfileView::UpdateProfile(int avatarID, int frameID) {
    const bool framesOn = FramesOn();
    plainBackground->SetActive(!framesOn);
    premiumBackground->SetActive(false);
    plainAvatar->SetActive(!framesOn);
    frame.holder->SetActive(framesOn);
    plainAvatar->sprite = AvatarPicture(avatarID);
    if (!framesOn) return;
    ShowProfileFrame(frame, ProfileFrameForShowing(frameID), 1);
    frame.avatar->sprite = AvatarPicture(avatarID);
}

Ref<LeaderBoardProfileView> BuildLeaderBoardProfileView(ui::Node parent, float size) {
    const ui::Node root = parent.Child("Profile").Size(size, size);
    const auto view = root.Add<LeaderBoardProfileView>();
    view->plainBackground = ui::Node(kit::Box(root, "Plate", kit::Chunky(kit::Blue, size * 0.4f, 6)).Size(size, size));
    view->premiumBackground =
        ui::Node(kit::Box(root, "PremiumPlate", kit::Chunky(kit::Orange, size * 0.4f, 6)).Size(size, size).Hidden());
    view->plainAvatar = kit::Icon(root, "avatar", size * 0.8f);
    view->frame = kit::FramedAvatar(root, size);
    view->frame.holder->SetActive(false);
    return view;
}

}  // namespace game

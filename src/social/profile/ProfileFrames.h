#pragma once
// The frames that the player can wear around their avatar, and the avatars themselves, as every screen that shows a
// profile draws them.

#include "Prelude.h"
#include "art/Kit.h"
#include "platform/json/Records.h"

namespace game {

/// The look of one frame.
struct ProfileFrameProperties {
    int ID = 0;
    /// The picture over the avatar; empty in the record of an unknown frame.
    std::string Sprite;
    /// The inner picture of the frame's item in the profile's list.
    std::string InsideSprite;
    /// The picture of an animated frame, which plays its clip "animation"; it then stands in for `Sprite`.
    std::string Skeleton;
    /// The frame's colour over its picture.
    Color Tint = kWhite;
    /// The avatar's scale inside this frame.
    float AvatarImageSize = 0;
    /// How far the avatar is inset from the frame on every side, as a share of the frame's size.
    float FrameInsideRectOffsets = 0;

    bool IsAnimated() const { return !Skeleton.empty(); }
};

/// Every frame, in the order of the default remote list.
const std::vector<ProfileFrameProperties>& ProfileEditFrameDatas();
/// The first frame of that id, or an empty record (no picture, no animation, scale 0) when there is none.
ProfileFrameProperties GetFramePropertyWithID(int id);

/// The frame to draw for an id, which may come from another player: frame 0 for one that the catalogue lacks.
ProfileFrameProperties ProfileFrameForShowing(int id);

/// The avatar pictures, by avatar id.
const std::vector<std::string>& ProfileAvatars();
/// The picture of that avatar id; the first one for an id that names none, as another player's may.
std::string AvatarPicture(int id);
/// The avatar id that the backend keeps as a player's picture; 0 for a picture that is no number.
int ReadAvatarID(std::string_view picture);
/// The picture of the player's stored avatar.
std::string CurrentProfileImage();

/// Dresses a framed avatar in that frame around the player's avatar. An animated frame stands at `pose` of its clip,
/// a share of its length, until it is played.
void ShowProfileFrame(const kit::FramedAvatarParts& parts, const ProfileFrameProperties& frame, float pose);

/// Whether a frame can be chosen, and what the list says of it while it cannot.
struct ProfileEditFrameData {
    int ID = 0;
    bool IsLocked = false;
    std::string LockedMessage;
    bool ShowInFrames = false;
    JSON_FIELDS(ID, IsLocked, LockedMessage, ShowInFrames)
};

/// The remote switch of the frames feature and its list.
struct ProfileEditFramesConfig {
    bool IsActive = false;
    std::vector<ProfileEditFrameData> FrameDatas{
        {0, false, "", true},
        {2, false, "", true},
        {3, false, "", true},
        {4, false, "", true},
        {1, true, "Buy Battle Pass to Unlock.", true},
        {5, true, "custom1", false},
        {6, true, "custom2", false},
        {7, true, "custom3", false},
        {8, true, "custom4", false},
        {9, true, "custom5", false},
        {10, true, "custom6", false},
        {11, true, "custom7", false},
        {12, true, "custom8", false},
    };
    JSON_FIELDS(IsActive, FrameDatas)
};

}  // namespace game

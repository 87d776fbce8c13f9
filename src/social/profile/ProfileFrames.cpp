/*
 * Holds the catalogue of frames and avatar pictures, and dresses a framed avatar from it. Ids come
 * from the stored profile or from other players, so the lookups have to cope with ids that the
 * catalogue lacks. An unknown frame first becomes an empty record, which ProfileFrameForShowing
 * then swaps for frame 0. ShowProfileFrame takes the resulting record and sets up the picture, the
 * animation and the avatar's inset.
 */
#include "social/profile/ProfileFrames.h"

#include <charconv>

#include "core/config/RemoteValues.h"
#include "social/profile/ProfilePrefs.h"

namespace game {
namespace {

constexpr float kAvatarSize = 1;
/// The opening of the frame's picture.
constexpr float kInset = 0.2f;

ProfileFrameProperties Still(int id, Color tint) {
    return {.ID = id,
            .Sprite = "frame",
            .InsideSprite = "frame",
            .Tint = tint,
            .AvatarImageSize = kAvatarSize,
            .FrameInsideRectOffsets = kInset};
}

ProfileFrameProperties Animated(int id, Color tint) {
    ProfileFrameProperties frame = Still(id, tint);
    // A skeleton name is all that makes IsAnimated true; the tint and sizes stay those of a still
    // frame.
    frame.Skeleton = "frame";
    return frame;
}

}  // namespace

std::shared_ptr<ProfileEditFramesConfig> RemoteValues::ProfileEditFramesConfig() {
    // Inside this member the bare name means the function itself, so game:: is needed to reach the
    // type.
    return DeserializeJson<game::ProfileEditFramesConfig>("profile_edit_frames_config");
}

const std::vector<ProfileFrameProperties>& ProfileEditFrameDatas() {
    // In the order of the default remote list, which the edit panel's arrangement walks in step with this one. The
    // battle pass's frame and the special ones move.
    static const std::vector<ProfileFrameProperties> kFrames{
        Still(0, kWhite),
        Still(2, Color::Hex(0x8FE0FF)),
        Still(3, Color::Hex(0xFF9AA8)),
        Still(4, Color::Hex(0xB6F28A)),
        Animated(1, Color::Hex(0xFFD43B)),
        Animated(5, Color::Hex(0xD6A8FF)),
        Animated(6, Color::Hex(0x7EF0E4)),
        Animated(7, Color::Hex(0xFFB45C)),
        Animated(8, Color::Hex(0xFF7268)),
        Animated(9, Color::Hex(0x58B4FF)),
        Animated(10, Color::Hex(0xFFE36E)),
        Animated(11, Color::Hex(0xBE7CFF)),
        Animated(12, Color::Hex(0x8FE536)),
    };
    return kFrames;
}

ProfileFrameProperties GetFramePropertyWithID(int id) {
    for (const ProfileFrameProperties& frame : ProfileEditFrameDatas()) {
        if (frame.ID == id) return frame;
    }
    // Keeps the requested id, but the scale stays 0, which is how ProfileFrameForShowing knows the
    // frame is unknown.
    return {.ID = id};
}

ProfileFrameProperties ProfileFrameForShowing(int id) {
    const ProfileFrameProperties frame = GetFramePropertyWithID(id);
    // Each catalogue frame needs a scale above 0 to be drawn. Id 99 gives an empty record with
    // scale 0, so frame 0 is shown instead.
    return frame.AvatarImageSize > 0 ? frame : GetFramePropertyWithID(0);
}

const std::vector<std::string>& ProfileAvatars() {
    static const std::vector<std::string> kAvatars{"avatar", "passenger", "profile"};
    return kAvatars;
}

std::string AvatarPicture(int id) {
    const auto& avatars = ProfileAvatars();
    // The sign is checked before the cast, since -1 would turn into a huge index. With three
    // avatars, id 2 gives "profile" and id 3 falls back to "avatar".
    return id >= 0 && id < int(avatars.size()) ? avatars[size_t(id)] : avatars.front();
}

int ReadAvatarID(std::string_view picture) {
    int id = 0;
    // The whole text must be the number: "2" gives 2, while "2x" stops before the end and gives 0,
    // as does a number too large for int.
    const auto [end, error] = std::from_chars(picture.data(), picture.data() + picture.size(), id);
    return error == std::errc() && end == picture.data() + picture.size() ? id : 0;
}

std::string CurrentProfileImage() {
    return AvatarPicture(ProfilePrefs::GetProfileData().avatarID);
}

void ShowProfileFrame(const kit::FramedAvatarParts& parts, const ProfileFrameProperties& frame, float pose) {
    const bool animated = frame.IsAnimated();
    parts.frame->SetActive(!animated);
    // The parent is switched, not the picture alone; ProfileView::PlayFrameAnimation reads its
    // state to tell whether there is a clip to play.
    parts.animatedFrame->SceneObject()->Parent()->SetActive(animated);
    parts.glow->SetActive(animated);
    parts.animator->Stop();
    if (animated) {
        parts.animatedFrame->sprite = frame.Skeleton;
        parts.animatedFrame->color = frame.Tint;
        // Starting the clip at the pose and stopping it at once leaves the frame standing there.
        parts.animator->Play("animation", pose);
        parts.animator->Stop();
    } else {
        parts.frame->sprite = frame.Sprite;
        parts.frame->color = frame.Tint;
    }
    // This is the device's own player, so a caller drawing someone else must set the avatar's
    // sprite after this call.
    parts.avatar->sprite = CurrentProfileImage();
    // The inset follows the holder's width, so the holder needs its size by now: 0.2 of a holder
    // 200 wide leaves 40 on each side.
    const float inset = frame.FrameInsideRectOffsets * parts.holder->Size().x;
    ui::Node(parts.avatar).Stretch(inset);
}

}  // namespace game

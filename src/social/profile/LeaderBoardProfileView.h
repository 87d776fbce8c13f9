#pragma once

#include "Prelude.h"
#include "art/Kit.h"

namespace game {

/// The avatar of a leaderboard row: in its frame with frames on, on a plain or a premium plate with them off. The ids
/// are another player's, from the backend, and may name no avatar or frame of this game; those show the first one.
class LeaderBoardProfileView : public Component {
public:
    /// `status` 1 is the premium pass.
    void SetProfile(int avatarID, int status, int frameID);
    void UpdateProfile(int avatarID, int frameID);

    Ref<Object> plainBackground;
    Ref<Object> premiumBackground;
    Ref<ui::Image> plainAvatar;
    kit::FramedAvatarParts frame;
};

/// Builds one under `parent`.
Ref<LeaderBoardProfileView> BuildLeaderBoardProfileView(ui::Node parent, float size);

}  // namespace game

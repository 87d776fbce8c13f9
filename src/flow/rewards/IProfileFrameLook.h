#pragma once

#include "Prelude.h"
#include "art/Kit.h"

namespace game {

/// The player's avatar and the frames around it, as the reward screens show them. The profile registers it.
class IProfileFrameLook {
public:
    virtual ~IProfileFrameLook() = default;

    /// The remote switch of the frames is on.
    virtual bool AreFramesActive() const = 0;

    /// Dresses a framed avatar in the frame of that id around the player's avatar. An animated frame stands at `pose`
    /// of its clip, a share of its length, until it is played.
    virtual void ShowFrame(const kit::FramedAvatarParts& parts, int frameID, float pose) const = 0;
    /// The frame of that id plays its clip "animation".
    virtual bool IsFrameAnimated(int frameID) const = 0;
    /// The picture of the player's stored avatar.
    virtual std::string CurrentAvatar() const = 0;
    /// Makes the frame the player's, and stores it.
    virtual void WearFrame(int frameID) = 0;
};

}  // namespace game

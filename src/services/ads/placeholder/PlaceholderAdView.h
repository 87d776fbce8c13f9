#pragma once

#include "Prelude.h"
#include "art/Kit.h"

namespace game {

/// A full-screen placeholder ad. It ends by itself or by its close button, and is then gone.
class PlaceholderAdView : public Component {
public:
    /// `onClosed` runs exactly once, and is told whether the ad was watched to its end.
    void Play(float seconds, std::function<void(bool)> onClosed);

    Ref<ui::Group> group;
    Ref<ui::Button> closeButton;
    Ref<kit::Bar> progress;

private:
    void Close(bool watched);

    Tween playback_;
    std::function<void(bool)> onClosed_;
};

}  // namespace game

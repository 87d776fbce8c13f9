#pragma once

#include "Prelude.h"
#include "flow/navbar/NavbarButton.h"

namespace game {

struct NavbarAnimation {
    static constexpr const char* kOpen = "Open";
    static constexpr const char* kClose = "Close";

    NavbarButtonType type;
    /// Has the two clips above.
    Ref<Animator> animator;
};

/// Lowers the tab that was selected and raises the one that now is.
class NavbarAnimationMediator : public Component {
public:
    void PlayAnimation(NavbarButtonType previous, NavbarButtonType next) {
        if (previous == next) return;
        Play(previous, NavbarAnimation::kClose);
        Play(next, NavbarAnimation::kOpen);
    }

    std::vector<NavbarAnimation> animations;

private:
    /// A section may be opened from elsewhere and have no tab on this bar.
    void Play(NavbarButtonType type, const char* clip) {
        const auto entry = std::ranges::find(animations, type, &NavbarAnimation::type);
        if (entry != animations.end()) entry->animator->Play(clip);
    }
};

}  // namespace game

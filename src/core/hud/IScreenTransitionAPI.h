#pragma once

#include "Prelude.h"

namespace game {

/// The cover that hides the switch between the home screen and the board.
/// A fade to the state that the cover is already in completes inside the call.
class IScreenTransitionAPI {
public:
    virtual ~IScreenTransitionAPI() = default;

    /// Covers the screen.
    virtual void FadeOut(float duration, Action onComplete) = 0;
    /// Uncovers it.
    virtual void FadeIn(float duration, Action onComplete) = 0;

    Event<> OnFullFadeOut;
};

}  // namespace game

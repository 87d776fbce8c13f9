#pragma once

#include "Prelude.h"

namespace game {

/// The base of popups that fade in and out. It goes on a popup's root: `popup.root.Add<MyPopupView>()`.
class SimplePopupView : public Component {
public:
    /// It takes taps once it has faded in.
    virtual void Show(Action onTapped);
    void Hide();
    /// Calls the action that `Show` was given.
    void HandleContinueTapped() { Call(onTapped_); }

private:
    /// Stops the fade under way, whose end would otherwise undo the new one.
    Ref<ui::Group> BeginFade();

    Action onTapped_;
    Tween fade_;
};

}  // namespace game

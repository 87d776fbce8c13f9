#pragma once

#include "Prelude.h"

namespace game {

/// Turns presses on the button of its object into started, ended and cancelled taps.
class ButtonTapDetector : public ui::HitArea {
public:
    /// Cancels the current press.
    void Exit();
    void SetButton(Ref<ui::Button> button) { button_ = button; }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerExit() override;

    Event<> OnTapStarted;
    Event<> OnTapEnded;
    Event<> OnTapCancelled;
    /// Watches the pointer each frame instead of being told of it.
    bool updateMode = false;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Down();
    void Up();

    Ref<ui::Button> button_;
    /// Also before the first press, so that a stray release is no tap.
    bool cancelled_ = true;
    double nextDownAt_ = 0;
};

}  // namespace game

#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The drawn area in pixels. Screen points count from its top left.
class Screen {
public:
    static Vec2 Size();
    static void SetSize(Vec2Int size);
    /// The part that no notch or system bar covers.
    static Rect SafeArea();
    static void SetInsets(float top, float bottom);
};

/// The mouse or the first finger, as it is during this frame.
struct Pointer {
    Vec2 position{0};
    bool isDown = false;
    bool wentDown = false;
    bool wentUp = false;
    /// Notches turned this frame; positive is away from the user.
    float wheel = 0;
};

/// One thing the keyboard did to text, in the order typed.
struct Keystroke {
    enum class Kind { Text, Backspace, Enter };
    Kind kind = Kind::Text;
    /// UTF-8, for `Text`.
    std::string text;
};

class Input {
public:
    static const Pointer& GetPointer();
    /// What was typed this frame.
    static const std::vector<Keystroke>& Keystrokes();

    /// Asks the window for typed text, which on a phone brings up the on-screen keyboard. Text fields call this.
    static void SetTextInput(bool wanted);
    static bool WantsTextInput();

    // Fed by the window or a script. Presses and releases take effect one a frame, so none is lost.
    static void Press(Vec2 position);
    static void Move(Vec2 position);
    static void Release(Vec2 position);
    static void TurnWheel(float notches);
    // All that was typed before a frame reaches it in that frame.
    static void Type(std::string_view text);
    static void PressKey(Keystroke::Kind key);

    static void BeginFrame();
};

}  // namespace engine

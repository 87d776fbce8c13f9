/*
 * Collects pointer, wheel and keyboard events and hands them to the game frame by frame, beside
 * the screen's size and insets. Feeding methods only queue or add up; `BeginFrame` moves that into
 * the state that `GetPointer` and `Keystrokes` show, which then holds until the next call. Screen
 * changes and the wish for text input apply at once.
 */
#include "engine/input/Input.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct ScreenState {
    Vec2 size{540, 960};
    float topInset = 0;
    float bottomInset = 0;
};

struct InputState {
    enum class Kind { Press, Move, Release };

    Pointer pointer;
    std::deque<std::pair<Kind, Vec2>> queued;
    float wheel = 0;
    std::vector<Keystroke> keystrokes;
    std::vector<Keystroke> queuedKeystrokes;
    bool wantsText = false;
};

}  // namespace

Vec2 Screen::Size() {
    return PerGame<ScreenState>().size;
}

void Screen::SetSize(Vec2Int size) {
    // Each side is at least 1, so dividing by the size never meets zero.
    PerGame<ScreenState>().size = glm::max(size, 1);
}

Rect Screen::SafeArea() {
    const ScreenState& screen = PerGame<ScreenState>();
    return {{0, screen.topInset}, {screen.size.x, screen.size.y - screen.bottomInset}};
}

void Screen::SetInsets(float top, float bottom) {
    PerGame<ScreenState>().topInset = top;
    PerGame<ScreenState>().bottomInset = bottom;
}

const Pointer& Input::GetPointer() {
    return PerGame<InputState>().pointer;
}

void Input::Press(Vec2 position) {
    PerGame<InputState>().queued.emplace_back(InputState::Kind::Press, position);
}

void Input::Move(Vec2 position) {
    PerGame<InputState>().queued.emplace_back(InputState::Kind::Move, position);
}

void Input::Release(Vec2 position) {
    PerGame<InputState>().queued.emplace_back(InputState::Kind::Release, position);
}

void Input::TurnWheel(float notches) {
    PerGame<InputState>().wheel += notches;
}

const std::vector<Keystroke>& Input::Keystrokes() {
    return PerGame<InputState>().keystrokes;
}

void Input::SetTextInput(bool wanted) {
    PerGame<InputState>().wantsText = wanted;
}

bool Input::WantsTextInput() {
    return PerGame<InputState>().wantsText;
}

void Input::Type(std::string_view text) {
    if (!text.empty()) PerGame<InputState>().queuedKeystrokes.push_back({Keystroke::Kind::Text, std::string(text)});
}

void Input::PressKey(Keystroke::Kind key) {
    PerGame<InputState>().queuedKeystrokes.push_back({key, {}});
}

void Input::BeginFrame() {
    InputState& input = PerGame<InputState>();
    input.keystrokes = std::exchange(input.queuedKeystrokes, {});
    Pointer& pointer = input.pointer;
    pointer.wentDown = pointer.wentUp = false;
    pointer.wheel = std::exchange(input.wheel, 0);
    // Moves are used up until a press or release takes effect; the rest waits. A press and release
    // queued together thus show as `wentDown` in one frame and `wentUp` in the next.
    while (!input.queued.empty() && !pointer.wentDown && !pointer.wentUp) {
        const auto [kind, position] = input.queued.front();
        input.queued.pop_front();
        pointer.position = position;
        // A press while already down, or a release while up, only moves the pointer, and the loop
        // goes on.
        pointer.wentDown = kind == InputState::Kind::Press && !pointer.isDown;
        pointer.wentUp = kind == InputState::Kind::Release && pointer.isDown;
    }
    // Updated after the loop, whose tests need the state from before this frame.
    pointer.isDown = pointer.wentDown || (pointer.isDown && !pointer.wentUp);
}

}  // namespace engine

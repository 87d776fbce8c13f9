/*
 * Turns scripted commands into input and fixed-length frames of a game that it owns. The input
 * methods post a press, key or text and then call Step, where the game's frames run. Step ends the
 * run when the game quits, so a later Step of the same method then throws. Shutdown, kill and the
 * game's own quit all pass through End.
 */
#include "drive/Driver.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/ui/Overlay.h"
#include "platform/desktop/Memory.h"

namespace game {
namespace {

constexpr double kDragSeconds = 0.3;

}  // namespace

// Does not go through End, so the hooks are not called here. game_ is declared after display_ and
// is therefore destroyed before it.
Driver::~Driver() = default;

void Driver::Boot(Options options) {
    if (IsBooted()) throw std::runtime_error("the game is already running");
    options_ = std::move(options);
    options_.scripted = true;
    // Only a missing start is filled in, so a caller's fixed date is kept.
    if (!options_.clock.start) options_.clock.start = WallClock({}).UtcNow();
    lastDrawn_ = {};
    // As the game's own start does: the window opens first, and the game is built while the display readies its
    // drawing.
    platform::UseLargePagesAhead();
    if (options_.render) OpenDisplay();
    game_ = std::make_unique<Game>(options_);
}

void Driver::ShutDown() {
    End(false);
}

void Driver::Kill() {
    End(true);
}

void Driver::End(bool killed) {
    if (!IsBooted()) return;
    // BeforeEnd still finds the game in place; AfterEnd runs once game and display are gone, the
    // game first.
    BeforeEnd();
    if (killed) Game::Kill(std::move(game_));
    game_.reset();
    display_.reset();
    AfterEnd();
}

void Driver::Step(int frames) {
    if (!IsBooted()) throw std::runtime_error("the game is not running");
    // Opened out here, where a failure reaches the caller instead of counting as a failed step.
    if (options_.render) OpenDisplay();
    const Action draw = options_.render ? Action([this] { Draw(); }) : Action();
    for (int i = 0; i < frames; ++i) {
        game_->Frame(1.0 / options_.fps, draw);
        if (options_.afterFrame) options_.afterFrame();
        // A game that quits itself ends here; the driver can boot another.
        if (game_->HasQuit()) return End(false);
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before each step and once after the last: 30 s at 60 frames a second
    // allows 1800 steps and 1801 tests. A limit of 0 tests once and steps nothing.
    for (int left = FramesIn(limitSeconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void Driver::Tap(Vec2 pixel) {
    Input::Press(pixel);
    Step();
    Input::Release(pixel);
    Step();
}

void Driver::TapText(std::string_view text) {
    const std::optional<Rect> rect = FindText(text);
    if (!rect) throw std::runtime_error(fmt::format("no visible label reads \"{}\"", text));
    Tap(rect->Center());
}

void Driver::TapName(std::string_view name) {
    const std::optional<Rect> rect = ui::FindVisible(name);
    if (!rect) throw std::runtime_error(fmt::format("no visible object is named \"{}\"", name));
    Tap(rect->Center());
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Input::Press(from);
    Step();
    // 0.3 s is 18 frames at 60 a second; at 1 a second it rounds to 0, and the maximum still
    // leaves one move. Counting from 1 makes the last move land on `to` before the release.
    const int frames = std::max(1, FramesIn(kDragSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(Lerp(from, to, float(frame) / float(frames)));
        Step();
    }
    Input::Release(to);
    Step();
}

void Driver::PressWindowKey(std::string_view name) {
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) throw std::runtime_error(fmt::format("no key is named \"{}\"", name));
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        // The event goes straight to the overlay, not through SDL's queue. Without an overlay,
        // only the frames pass.
        if (Overlay* overlay = Overlay::Current()) overlay->HandleEvent(event);
        Step();
    }
}

namespace {

/// A text field of the game, or one of what lies over it, is being edited.
bool SomeFieldIsFocused() {
    const Overlay* overlay = Overlay::Current();
    return ui::TextField::Focused() || (overlay && overlay->WantsText());
}

}  // namespace

void Driver::Type(std::string_view text) {
    if (!SomeFieldIsFocused()) throw std::runtime_error("no text field has the focus");
    Input::Type(text);
    Step();
}

void Driver::PressKey(Keystroke::Kind key, int times) {
    if (times < 1) throw std::runtime_error("a key is pressed at least once");
    for (int i = 0; i < times; ++i) {
        // Checked before each press, since the frame after the last one may have taken the focus
        // away. The presses made until then stay made.
        if (!SomeFieldIsFocused()) throw std::runtime_error("no text field has the focus");
        Input::PressKey(key);
        Step();
    }
}

std::optional<Rect> Driver::FindText(std::string_view text) const {
    std::optional<Rect> topmost;
    for (const ui::SeenText& seen : ui::VisibleTexts()) {
        // No early exit: the last match wins, as the topmost.
        if (seen.text == text) topmost = seen.rect;
    }
    return topmost;
}

Json Driver::Get(std::string_view key) const {
    const auto value = Device::Current().Prefs().Get(key);
    return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

Json::Array Driver::Events() {
    return Device::Current().GetJournal(Device::kAnalyticsJournal).TakeRecent();
}

void Driver::Shot(const std::filesystem::path& file) {
    Render();
    display_->SavePng(file);
}

void Driver::Render() {
    OpenDisplay();
    Draw();
}

Driver::Statistics Driver::Stats() const {
    return {.frames = Time::Frame(),
            .errors = FailedSteps(),
            .objects = Scene::Current().ObjectCount(),
            .tweens = Tween::Count(),
            .routines = Routines::Count(),
            .lastDrawn = lastDrawn_};
}

int Driver::FramesIn(double seconds) const {
    const double frames = std::round(seconds * options_.fps);
    // The negated range also refuses NaN, which fails both comparisons. 0.3 s at 60 frames a
    // second gives 18, and 0.008 s gives 0.48, which rounds to 0.
    if (!(frames >= 0 && frames <= std::numeric_limits<int>::max())) throw std::runtime_error("not a usable duration");
    return int(frames);
}

void Driver::OpenDisplay() {
    if (!display_)
        display_ = std::make_unique<Display>(
            Display::Options{.size = options_.size, .offscreen = true, .keptPrograms = options_.keptPrograms});
}

void Driver::FinishDrawing() {
    if (display_) display_->Finish();
}

// Needs an open display: Step opens it before a rendered run, and Render before each call.
void Driver::Draw() {
    lastDrawn_ = display_->Draw();
    display_->Present();
}

}  // namespace game

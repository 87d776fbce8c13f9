#pragma once

#include "app/Game.h"
#include "engine/render/Display.h"
#include "engine/ui/Inspection.h"

namespace game {

/// Plays the real game on a fixed-step clock with no window. Taps go through the real pointer, so whatever would block
/// a finger blocks them. An operation that cannot be done throws `std::runtime_error`.
class Driver {
public:
    struct Options : Game::Options {
        int fps = 60;
        /// Draws every frame; otherwise only `Shot` draws.
        bool render = false;
        /// Called after each frame that the driver steps, once the frame has stored what it changed.
        std::function<void()> afterFrame;
        /// Where the display keeps compiled shaders between boots; none are kept when empty.
        std::filesystem::path keptPrograms;
    };

    struct Statistics {
        int64_t frames = 0;
        /// Steps ended by an exception.
        int errors = 0;
        int objects = 0;
        int tweens = 0;
        int routines = 0;
        FrameStats lastDrawn;
    };

    Driver() = default;
    virtual ~Driver();

    void Boot(Options options);
    bool IsBooted() const { return game_ != nullptr; }
    void ShutDown();
    /// Ends the game as a killed process would.
    void Kill();

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after that many game seconds.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Presses and, a frame later, releases at that pixel from the top left.
    void Tap(Vec2 pixel);
    /// Taps the topmost visible label that reads so, markup left out.
    void TapText(std::string_view text);
    void TapName(std::string_view name);
    void Drag(Vec2 from, Vec2 to);
    /// Types into the text field that has the focus, as a keyboard would, in one frame.
    void Type(std::string_view text);
    /// Presses Backspace or Enter on the focused text field that many times, one a frame.
    void PressKey(Keystroke::Kind key, int times = 1);
    /// Presses and, a frame later, releases the key of that name ("F1"), as the window hands it on.
    void PressWindowKey(std::string_view name);

    std::optional<Rect> FindText(std::string_view text) const;
    /// The preference of that key, or null.
    Json Get(std::string_view key) const;
    /// The analytics events since the last call, each with "name", "level" and "params".
    Json::Array Events();
    /// Draws the frame to a PNG file.
    void Shot(const std::filesystem::path& file);
    /// Draws the frame as `render` would, for a game that draws only some of its frames.
    void Render();
    /// Waits until the frame drawn last is finished, as the next frame's drawing would.
    void FinishDrawing();
    Statistics Stats() const;

    // The board: see BoardCommands.cpp.

    /// Runs until the board is quiet and answers how many seconds that took.
    double Settle();
    /// Nobody walks, and nothing that would change the board is pending.
    bool IsQuiet() const;
    /// Taps the level file's cell, or its passenger.
    void TapCell(int x, int y);
    /// Starts the current level as Play does after its checks and popups.
    /// With the power-ups of those ids applied, as if chosen before the level and paid for.
    void StartLevel(const std::vector<int>& powerUps = {});
    Json Board() const;

protected:
    // Called around each shutdown and kill.
    virtual void BeforeEnd() {}
    virtual void AfterEnd() {}

private:
    void End(bool killed);
    int FramesIn(double seconds) const;
    void OpenDisplay();
    void Draw();

    Options options_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Game> game_;
    FrameStats lastDrawn_;
};

}  // namespace game

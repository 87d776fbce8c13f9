#pragma once

#include "engine/base/Math.h"

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// How many threads handed the world over: none where no world shows.
    int worldThreads = 0;
};

/// Where the current scene is drawn: a portrait window, or a surface that needs no display.
class Display {
public:
    struct Options {
        std::string title;
        Vec2Int size{540, 960};
        bool offscreen = false;
        /// Where compiled shaders are kept for the next start; none are kept when empty.
        std::filesystem::path keptPrograms;
    };

    /// Throws `std::runtime_error` with one plain line when there is no display or no OpenGL ES 3.
    explicit Display(const Options& options);
    ~Display();

    /// Hands the window's events to the input and the scene; sleeps while minimised. False once the user has closed it.
    bool PollEvents();

    /// Draws the current scene. Before its world is handed to the driver, it waits for the frame presented before it
    /// to be finished and shows that one.
    FrameStats Draw();
    /// Ends the drawn frame: it is shown at the next refresh once it is finished, which the next frame's drawing waits
    /// for, so that the game lays out one frame while the driver's threads fill the pixels of the one before.
    void Present();
    /// Waits until the frame presented last is finished, and shows it.
    void Finish();

    /// The frame last drawn, in rows from the top.
    std::vector<Color> ReadPixels() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace engine

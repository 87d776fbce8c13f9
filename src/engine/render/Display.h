#pragma once

#include "engine/base/Math.h"

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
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

    FrameStats Draw();
    /// Shows the drawn frame at the next refresh; offscreen, waits until it is finished.
    void Present();

    /// The frame last drawn, in rows from the top.
    std::vector<Color> ReadPixels() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace engine

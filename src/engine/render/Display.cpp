#include "engine/render/Display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <future>

#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Gl.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Overlay.h"

namespace engine {
namespace {

/// A wider window gets bars at its sides.
constexpr float kWidestAspect = 9.0f / 16;
constexpr Vec2Int kSmallestWindow{180, 320};
constexpr Color kBars = Color::Hex(0x1E2240);
/// Where the driver ignores the wish for vsync, frames are still no shorter than this.
constexpr uint64_t kShortestFrameMilliseconds = 7;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display was found");
        // With no desktop SDL falls back to a driver whose windows nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display was found");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const Display::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    Vec2 size = options.size;
    SDL_Rect desktop;
    if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < options.size.y) {
        size *= 0.95f * float(desktop.h) / size.y;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                         int(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
    return context;
}

}  // namespace

struct Display::Device {
    explicit Device(const Options& options)
        : offscreen(options.offscreen),
          video(offscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(OpenContext(window.get()), SDL_GL_DeleteContext) {
        gl::KeepProgramsIn(options.keptPrograms);
        // The renderer is made, and the driver readied for the first frame's drawing, on another thread while the
        // caller builds the game and works out that frame; the context is taken back at the first drawing.
        SDL_GL_MakeCurrent(window.get(), nullptr);
        preparing = std::async(std::launch::async, [this, size = Viewport().Size()] {
            const LeavingThread leaving;
            SDL_GL_MakeCurrent(window.get(), context.get());
            try {
                renderer.emplace();
                renderer->Prepare(size);
            } catch (...) {
                SDL_GL_MakeCurrent(window.get(), nullptr);
                throw;
            }
            SDL_GL_MakeCurrent(window.get(), nullptr);
        });
        // The first frame's text would wait for its typefaces to open otherwise. One that cannot be opened throws at
        // its first use, as it would have.
        opening = std::async(std::launch::async, [] {
            const LeavingThread leaving;
            Font::Get(FontWeight::Black);
        });
    }

    /// SDL keeps a record for each thread that calls it, which only its own threads free when they end.
    struct LeavingThread {
        LeavingThread() = default;
        LeavingThread(const LeavingThread&) = delete;
        LeavingThread& operator=(const LeavingThread&) = delete;
        ~LeavingThread() { SDL_TLSCleanup(); }
    };

    ~Device() {
        // The context must be this thread's when the renderer lets go of what it holds.
        if (preparing.valid()) {
            preparing.wait();
            SDL_GL_MakeCurrent(window.get(), context.get());
        }
        if (presented) glDeleteSync(std::exchange(presented, nullptr));
        renderer.reset();
    }

    void FinishPresented() {
        if (!presented) return;
        glClientWaitSync(presented, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(std::exchange(presented, nullptr));
        if (offscreen) return;
        SDL_GL_SwapWindow(window.get());
        const uint64_t taken = SDL_GetTicks64() - lastPresented;
        if (taken < kShortestFrameMilliseconds) SDL_Delay(uint32_t(kShortestFrameMilliseconds - taken));
        lastPresented = SDL_GetTicks64();
    }

    /// Waits for it to be made, then makes the context the calling thread's. Throws what making it threw.
    FrameRenderer& Renderer() {
        if (preparing.valid()) {
            std::future<void> made = std::move(preparing);
            made.wait();
            SDL_GL_MakeCurrent(window.get(), context.get());
            made.get();
        }
        return renderer.value();
    }

    /// The window's pixels that the game fills.
    Rect Viewport() const {
        Vec2Int pixels;
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        const int width = std::min(pixels.x, int(std::ceil(float(pixels.y) * kWidestAspect)));
        const int left = (pixels.x - width) / 2;
        return {{left, 0}, {left + width, pixels.y}};
    }

    Vec2 ToScreen(int x, int y) const {
        int height = 1;
        SDL_GetWindowSize(window.get(), nullptr, &height);
        const Rect viewport = Viewport();
        return Vec2(x, y) * (viewport.Size().y / float(height)) - viewport.min;
    }

    void SetMinimised(bool isMinimised) {
        if (std::exchange(minimised, isMinimised) != isMinimised) Scene::Current().NotifyPause(isMinimised);
    }

    // SDL reports the first finger as the mouse.
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEMOTION: return Input::Move(ToScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return Input::TurnWheel(event.wheel.preciseY);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_TEXTINPUT: return Input::Type(event.text.text);
            case SDL_KEYDOWN: return Handle(event.key);
        }
    }

    static void Handle(const SDL_KeyboardEvent& event) {
        switch (event.keysym.sym) {
            case SDLK_BACKSPACE: return Input::PressKey(Keystroke::Kind::Backspace);
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return Input::PressKey(Keystroke::Kind::Enter);
        }
    }

    /// SDL takes typed text, and a phone shows its keyboard, only while a text field has the focus.
    static void FollowTextInput() {
        if (Input::WantsTextInput() == bool(SDL_IsTextInputActive())) return;
        if (Input::WantsTextInput()) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }

    void Handle(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 position = ToScreen(event.x, event.y);
        if (event.state == SDL_RELEASED) {
            Input::Release(position);
        } else if (Rect{Vec2(0), Screen::Size()}.Contains(position)) {
            Input::Press(position);
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return Scene::Current().NotifyFocus(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return Scene::Current().NotifyFocus(false);
        }
    }

    bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    std::optional<FrameRenderer> renderer;
    std::future<void> preparing;
    std::future<void> opening;
    bool minimised = false;
    /// Passed by the driver once the frame presented last is finished; until then that frame is not shown.
    GLsync presented = nullptr;
    uint64_t lastPresented = 0;
};

Display::Display(const Options& options) : device_(std::make_unique<Device>(options)) {}

Display::~Display() = default;

bool Display::PollEvents() {
    SDL_Event event;
    // The frame in which the window is minimised still runs, so that what the pause step stores is committed.
    const bool sleeps = device_->minimised;
    while (sleeps && device_->minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (Overlay* overlay = Overlay::Current(); overlay && overlay->HandleEvent(event)) continue;
        device_->Handle(event);
    }
    Device::FollowTextInput();
    if (!device_->offscreen) Screen::SetSize(device_->Viewport().Size());
    return true;
}

FrameStats Display::Draw() {
    return device_->Renderer().Draw([this] { device_->FinishPresented(); });
}

void Display::Present() {
    FrameRenderer& renderer = device_->Renderer();
    device_->FinishPresented();
    if (!device_->offscreen) {
        // Copied into the window's back buffer now, which the next frame's drawing comes after.
        const gl::Surface& picture = renderer.Picture();
        const Vec2Int min = device_->Viewport().min, max = device_->Viewport().max;
        picture.Bind();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glClearColor(kBars.r, kBars.g, kBars.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBlitFramebuffer(0, 0, picture.Size().x, picture.Size().y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    device_->presented = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void Display::Finish() {
    // Makes the context this thread's, as at the first drawing.
    device_->Renderer();
    device_->FinishPresented();
}

std::vector<Color> Display::ReadPixels() const {
    std::vector<Color> colors;
    for (const Bitmap::Pixel& pixel : device_->Renderer().Picture().Read().pixels) {
        colors.push_back(Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
    }
    return colors;
}

void Display::SavePng(const std::filesystem::path& file) const {
    Bitmap bitmap = device_->Renderer().Picture().Read();
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel[3] = 255;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32, bitmap.size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail(fmt::format("cannot write {}", file.string()));
}

}  // namespace engine

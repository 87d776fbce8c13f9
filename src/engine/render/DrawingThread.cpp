/*
 * Runs one job at a time on a thread with its own shared OpenGL context. Start hands the job over
 * under the mutex, Run performs it, and Join collects its end and its exception. The flags order
 * the two threads on the processor, while the fences `before` and `after` order their commands in
 * the driver.
 */
#include "engine/render/DrawingThread.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine {

struct DrawingThread::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::thread thread;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> job;
    // `finished` starts true, so that Join or the destructor returns at once when no job was ever
    // started.
    bool started = false, finished = true, leaving = false;
    /// After the starter's commands so far, and after the job's.
    GLsync before = nullptr, after = nullptr;
    std::exception_ptr failure;

    void Run() {
        SDL_GL_MakeCurrent(window, context);
        for (;;) {
            std::function<void()> next;
            GLsync wait = nullptr;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return started || leaving; });
                if (leaving) break;
                started = false;
                next = std::move(job);
                wait = std::exchange(before, nullptr);
            }
            // This holds back the context's later commands, not the thread, so the job can give
            // its commands while the starter's are still being carried out.
            glWaitSync(wait, 0, GL_TIMEOUT_IGNORED);
            glDeleteSync(wait);
            std::exception_ptr thrown;
            try {
                next();
            } catch (...) {
                thrown = std::current_exception();
            }
            const GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            // Without a flush the fence might never reach the driver, and the context that waits
            // for it could wait forever.
            glFlush();
            const std::lock_guard lock(mutex);
            after = done;
            failure = thrown;
            finished = true;
            changed.notify_all();
        }
        SDL_GL_MakeCurrent(window, nullptr);
        // SDL keeps a record for each thread that calls it, which only its own threads free when they end.
        SDL_TLSCleanup();
    }
};

DrawingThread::DrawingThread() : state_(std::make_unique<State>()) {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (!context) throw std::runtime_error("no context is current to share");
    // A hidden window of its own, as a context is current on one thread at a time with its window's surface.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    state_->window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (state_->window) state_->context = SDL_GL_CreateContext(state_->window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Creating the second context made it current here. The caller gets its own back, which also
    // frees the new one for the thread to take.
    SDL_GL_MakeCurrent(window, context);
    if (!state_->context) {
        const std::string why = SDL_GetError();
        if (state_->window) SDL_DestroyWindow(state_->window);
        throw std::runtime_error("no second context: " + why);
    }
    state_->thread = std::thread([state = state_.get()] { state->Run(); });
}

DrawingThread::~DrawingThread() {
    {
        std::unique_lock lock(state_->mutex);
        // Run looks at `leaving` before `started`, so a job still waiting to be taken would be
        // dropped without this wait.
        state_->changed.wait(lock, [&] { return state_->finished; });
        state_->leaving = true;
        state_->changed.notify_all();
    }
    // The thread lets go of the context as it ends, so the context and its window are destroyed
    // only after that.
    state_->thread.join();
    if (state_->after) glDeleteSync(state_->after);
    SDL_GL_DeleteContext(state_->context);
    SDL_DestroyWindow(state_->window);
}

void DrawingThread::Start(std::function<void()> job) {
    // If the earlier job threw, Join throws here and the new job is not started.
    if (!Finished()) Join();
    const GLsync before = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    const std::lock_guard lock(state_->mutex);
    if (state_->after) glDeleteSync(std::exchange(state_->after, nullptr));
    state_->job = std::move(job);
    state_->before = before;
    state_->started = true;
    state_->finished = false;
    state_->changed.notify_all();
}

bool DrawingThread::Finished() const {
    const std::lock_guard lock(state_->mutex);
    return state_->finished;
}

void DrawingThread::Join() {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [&] { return state_->finished; });
    if (state_->after) {
        // Comes before the rethrow, so that commands a failed job gave before throwing are waited
        // for too.
        glWaitSync(state_->after, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(std::exchange(state_->after, nullptr));
    }
    // The exchange clears the failure, so a second Join does not throw it again.
    if (state_->failure) std::rethrow_exception(std::exchange(state_->failure, nullptr));
}

}  // namespace engine

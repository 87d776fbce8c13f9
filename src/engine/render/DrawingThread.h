#pragma once

#include <functional>
#include <memory>

namespace engine {

/// A thread of its own with an OpenGL context that shares the objects of the context that made it, so that a part of a
/// frame is handed to the driver beside the thread that hands over the rest. Framebuffers and vertex arrays are each
/// context's own; buffers, textures, programs and syncs are shared.
class DrawingThread {
public:
    /// Made on a thread whose context is current, and used from that thread only. Throws where the platform gives no
    /// second context.
    DrawingThread();
    ~DrawingThread();
    DrawingThread(const DrawingThread&) = delete;
    DrawingThread& operator=(const DrawingThread&) = delete;

    /// Runs `job` on the thread, after every command that the calling thread's context has given so far. One job at a
    /// time: the last one is joined first.
    void Start(std::function<void()> job);
    /// Whether the job has given all its commands, so that `Join` would not wait for it.
    bool Finished() const;
    /// Waits until the job has given all its commands, after which the calling thread's context waits for them before
    /// its own next ones. Throws what the job threw.
    void Join();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine

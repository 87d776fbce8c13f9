#pragma once
// Frame-stepped sequences, written as coroutines. Take their parameters by value, and never make a capturing lambda
// one.
//
//     Routine Door::Swing(float seconds) {
//         co_await Seconds(seconds);
//         co_await Until([this] { return isUnlocked; });
//         co_await Tween::LocalRotate(leaf, {0, 90, 0}, 0.3f);
//         co_await Creak();   // another routine
//     }
//     handle = StartRoutine(Swing(0.5f));

#include "engine/scene/Ref.h"

namespace engine {

struct RoutineState;
class Wait;

/// A routine that has not begun: hand it to `Component::StartRoutine` or await it from another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine waits for. Made by the functions below. A condition that throws raises its exception in the
/// routine, where the wait is, as if the routine had thrown it.
class [[nodiscard]] Wait {
public:
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const;

    double time = 0;
    int64_t frame = 0;
    bool endOfFrame = false;
    std::function<bool()> condition;
    /// The routine that waits, once it does.
    RoutineState* state = nullptr;
};

/// Game seconds; at least until the next frame.
Wait Seconds(float seconds);
Wait Frames(int count);
Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

/// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    /// Takes effect at the routine's next wait and reaches the routines it awaits. Harmless when none runs.
    void Stop();
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineState> state_;
};

/// Steps the started routines; driven by the runtime.
class Routines {
public:
    static RoutineHandle Start(Owner owner, Routine routine);
    static void Update();
    static void EndFrame();
    static void StopAll();
    static int Count();

private:
    static void ResumeDue(bool endOfFrame);
    static void Resume(RoutineState& state);
};

}  // namespace engine

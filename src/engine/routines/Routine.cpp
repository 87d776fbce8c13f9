#include "engine/routines/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

namespace engine {

struct RoutineState {
    RoutineState(Owner owner, Routine outermost) : owner(std::move(owner)), outermost(std::move(outermost)) {}

    bool IsRunning() const { return !ended && owner.IsOnShift(); }

    Owner owner;
    Routine outermost;
    /// The innermost of the nested routines: the one that waits.
    std::coroutine_handle<> waiting;
    Wait wait;
    /// What the condition of `wait` threw, for the routine to raise where it waits.
    std::exception_ptr waitError;
    bool ended = false;
};

namespace {

/// Sums of frame times fall a hair short of round numbers.
constexpr double kTimeTolerance = 1e-4;

struct Started {
    std::vector<std::shared_ptr<RoutineState>> routines;
};

bool IsOver(const Wait& wait) {
    return Time::Frame() >= wait.frame && Time::Now() + kTimeTolerance >= wait.time &&
           (!wait.condition || wait.condition());
}

}  // namespace

Routine::Frame Routine::await_suspend(Frame caller) {
    frame_.promise().state = caller.promise().state;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Wait::await_suspend(Routine::Frame suspended) {
    state = suspended.promise().state;
    state->waiting = suspended;
    state->wait = *this;
}

void Wait::await_resume() const {
    if (state && state->waitError) std::rethrow_exception(std::exchange(state->waitError, {}));
}

Wait Seconds(float seconds) {
    return {.time = Time::Now() + seconds, .frame = Time::Frame() + 1};
}

Wait Frames(int count) {
    return {.frame = Time::Frame() + count};
}

Wait NextFrame() {
    return Frames(1);
}

Wait EndOfFrame() {
    return {.endOfFrame = true};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) state->ended = true;
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(std::move(owner), std::move(routine));
    state->outermost.frame_.promise().state = state.get();
    state->waiting = state->outermost.frame_;
    PerGame<Started>().routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Routines::Resume(RoutineState& state) {
    state.waiting.resume();
    if (!state.outermost.frame_.done()) return;
    state.ended = true;
    Guarded([&] { state.outermost.await_resume(); });
}

void Routines::ResumeDue(bool endOfFrame) {
    auto& routines = PerGame<Started>().routines;
    // Those that are started on the way have had their first step and wait for the next pass.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& state = *routines[i];
        if (!state.IsRunning() || state.wait.endOfFrame != endOfFrame) continue;
        bool due = false;
        try {
            due = IsOver(state.wait);
        } catch (const std::exception&) {
            state.waitError = std::current_exception();
            due = true;
        }
        if (due && state.IsRunning()) Resume(state);
    }
}

void Routines::Update() {
    ResumeDue(false);
}

void Routines::EndFrame() {
    ResumeDue(true);
    // Freeing a routine runs the destructors of its locals, which may start others; so the list is settled first.
    auto& routines = PerGame<Started>().routines;
    const auto ended = std::stable_partition(routines.begin(), routines.end(), std::mem_fn(&RoutineState::IsRunning));
    const std::vector toFree(ended, routines.end());
    routines.erase(ended, routines.end());
}

void Routines::StopAll() {
    std::exchange(PerGame<Started>().routines, {});
}

int Routines::Count() {
    return int(std::ranges::count_if(PerGame<Started>().routines, &RoutineState::IsRunning));
}

}  // namespace engine

/*
 * Makes tweens, configures them through chained handles and plays them frame by frame. The running
 * game's list shares ownership of the states, while a Tween refers to its state weakly, so calls
 * on one whose state is gone do nothing. Progress registers every tween made here, and delays and
 * sequences are built on it. UpdateAll adds the frame's time to each playing tween, lets PlayTo
 * act on the total and then removes what no longer plays.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

struct Playing {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

// A nested tween is left to its sequence. It drops out of the list, so searches by owner or id,
// and with them KillAll or PauseId, no longer find it.
bool IsPlaying(const std::shared_ptr<TweenState>& state) {
    return !state->nested && state->IsActive();
}

}  // namespace

Tween Tween::Progress(Owner owner, float seconds, std::function<void(float)> apply) {
    const auto state = std::make_shared<TweenState>();
    state->owner = std::move(owner);
    state->seconds = std::max(seconds, 0.0f);
    state->apply = std::move(apply);
    state->madeInFrame = Time::Frame();
    PerGame<Playing>().tweens.push_back(state);
    return Tween(state);
}

Tween Tween::After(Owner owner, float seconds, Action action) {
    // The action takes the place of the completion callback, so a later OnComplete on the result
    // replaces it.
    return Progress(std::move(owner), seconds, {}).OnComplete(std::move(action));
}

Tween Tween::Sequence(Owner owner) {
    // Begins with no length; Insert and AppendInterval extend it.
    return Progress(std::move(owner), 0, {}).Ease(Ease::Linear);
}

Tween Tween::Edit(const std::function<void(TweenState&)>& edit) const {
    // The lock keeps the state alive for the whole edit, even if the edit runs callbacks.
    if (const auto state = state_.lock()) edit(*state);
    return *this;
}

Tween Tween::Ease(engine::Ease ease, float overshoot) const {
    return Edit([&](TweenState& state) {
        state.ease = ease;
        state.overshoot = overshoot;
    });
}

Tween Tween::Ease(Curve<float> curve) const {
    return Edit([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return Edit([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopType type) const {
    return Edit([&](TweenState& state) {
        state.loops = count;
        state.loopType = type;
    });
}

Tween Tween::Id(std::string id) const {
    return Edit([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::BindTo(Owner owner) const {
    return Edit([&](TweenState& state) { state.boundTo = std::move(owner); });
}

Tween Tween::OnStart(Action action) const {
    return Edit([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return Edit([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnLoop(Action action) const {
    return Edit([&](TweenState& state) { state.onLoop = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return Edit([&](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::Insert(float at, const Tween& tween) const {
    const auto part = tween.state_.lock();
    if (!part) return *this;
    return Edit([&](TweenState& state) {
        part->nested = true;
        // The upper bound puts a part behind those with the same time, which keeps them in the
        // order of insertion.
        state.parts.insert(std::ranges::upper_bound(state.parts, at, {}, &TweenState::Part::at), {at, part});
        // The part's length is read now, so set its delay and loops before inserting it. A part of
        // 1 second at 1.5 stretches a 2 second sequence to 2.5.
        state.seconds = std::max(state.seconds, at + part->TotalSeconds());
    });
}

Tween Tween::Append(const Tween& tween) const {
    // The empty interval moves lastAppendedAt to the present end, where Join then inserts. After
    // appending 1 and then 2 seconds, a joined tween starts at 1, beside the second; if it lasts
    // 3, the next Append starts at 4.
    return AppendInterval(0).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return Edit([&](TweenState& state) { Insert(state.lastAppendedAt, tween); });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](TweenState& state) {
        // Marks the start of the gap, so a Join straight after an interval runs during it, and an
        // Append after it.
        state.lastAppendedAt = state.seconds;
        state.seconds += seconds;
    });
}

Tween Tween::AppendCallback(Action action) const {
    // A callback is a part without length. Inserting it marks it nested at once, so UpdateAll does
    // not play it separately.
    return Edit([&](TweenState& state) { Append(After(state.owner, 0, std::move(action))); });
}

Tween Tween::InsertCallback(float at, Action action) const {
    return Edit([&](TweenState& state) { Insert(at, After(state.owner, 0, std::move(action))); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsActive();
}

void Tween::Pause() const {
    Edit([](TweenState& state) { state.paused = true; });
}

void Tween::Resume() const {
    Edit([](TweenState& state) { state.paused = false; });
}

void Tween::Restart() const {
    Edit([](TweenState& state) {
        state.RewindTo(-1);
        state.elapsed = 0;
        state.paused = false;
    });
}

void Tween::Kill() const {
    // Only a mark: the list stays as it is until UpdateAll erases, so a callback may kill tweens
    // during the loop.
    Edit([](TweenState& state) { state.killed = true; });
}

void Tween::Complete() const {
    Edit([](TweenState& state) {
        // Plays to the end within this call. An endless tween has no end to play to and is left as
        // it is.
        if (state.loops != kForever) state.PlayTo(state.TotalSeconds());
    });
}

std::vector<Tween> Tween::Matching(const std::function<bool(const TweenState&)>& matches) {
    // Handles are collected first, so that callbacks run by CompleteAll can add tweens while no
    // one is walking the list.
    std::vector<Tween> found;
    for (const auto& state : PerGame<Playing>().tweens) {
        if (matches(*state) && IsPlaying(state)) found.push_back(Tween(state));
    }
    return found;
}

std::vector<Tween> Tween::OwnedBy(const Owner& owner) {
    return Matching([&](const TweenState& state) { return state.owner == owner || state.boundTo == owner; });
}

std::vector<Tween> Tween::Tagged(std::string_view id) {
    // An empty id matches nothing; otherwise it would select every untagged tween.
    return Matching([&](const TweenState& state) { return !id.empty() && state.id == id; });
}

void Tween::KillAll(const Owner& owner) {
    std::ranges::for_each(OwnedBy(owner), &Tween::Kill);
}

void Tween::CompleteAll(const Owner& owner) {
    std::ranges::for_each(OwnedBy(owner), &Tween::Complete);
}

void Tween::PauseAll(const Owner& owner) {
    std::ranges::for_each(OwnedBy(owner), &Tween::Pause);
}

void Tween::ResumeAll(const Owner& owner) {
    std::ranges::for_each(OwnedBy(owner), &Tween::Resume);
}

bool Tween::IsTweening(const Owner& owner) {
    return !OwnedBy(owner).empty();
}

void Tween::KillId(std::string_view id) {
    std::ranges::for_each(Tagged(id), &Tween::Kill);
}

void Tween::PauseId(std::string_view id) {
    std::ranges::for_each(Tagged(id), &Tween::Pause);
}

void Tween::ResumeId(std::string_view id) {
    std::ranges::for_each(Tagged(id), &Tween::Resume);
}

Wait Tween::operator co_await() const {
    // The wait holds a handle of its own and also ends if the state disappears.
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::UpdateAll() {
    auto& tweens = PerGame<Playing>().tweens;
    const int64_t frame = Time::Frame();
    const float delta = Time::Delta();
    // Callbacks may add tweens and so move the list, hence the index. The count is fixed
    // beforehand, so new tweens wait for the next call.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& state = *tweens[i];
        if (!IsPlaying(tweens[i]) || state.paused) continue;
        // The time that this frame stands for had passed before the tween was made.
        if (state.madeInFrame != frame) state.elapsed += delta;
        // PlayTo receives the total time, not the step. A tween whose step fails is killed instead
        // of being tried again next frame.
        if (!Guarded([&] { state.PlayTo(state.elapsed); })) state.killed = true;
    }
    std::erase_if(tweens, std::not_fn(IsPlaying));
}

void Tween::DropAll() {
    std::exchange(PerGame<Playing>().tweens, {});
}

int Tween::Count() {
    // Filtered, because ended and nested tweens stay listed until the next UpdateAll.
    return int(std::ranges::count_if(PerGame<Playing>().tweens, IsPlaying));
}

}  // namespace engine

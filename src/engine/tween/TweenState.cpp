/*
 * Moves a timeline to any time, forwards with callbacks or backwards in silence. Both ways turn
 * the time into a round and a progress, pose the value there and hand the eased time to the parts,
 * less each part's start, so sequences can nest. A callback may end the tween, so the steps check
 * again that it is alive.
 */
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

/// Sums of frame times fall a hair short of round numbers.
constexpr float kTolerance = 1e-4f;

}  // namespace

TweenState::Moment TweenState::Locate(float time) const {
    const bool isEnd = loops != kForever && time + kTolerance >= TotalSeconds();
    // A tween without length has no rounds to divide by, so it stands at progress 1 at once.
    if (isEnd || seconds <= 0) return {isEnd ? std::max(loops, 1) - 1 : 0, 1, isEnd};
    // With a delay of 1, 2 seconds a round and 3 loops, time 4 gives 1.5 rounds: loop 1, progress
    // 0.5.
    const float rounds = std::max(time - delay, 0.0f) / seconds;
    return {int(rounds), rounds - std::floor(rounds), false};
}

void TweenState::PlayTo(float time) {
    if (!IsActive() || time + kTolerance < delay) return;
    if (!std::exchange(started_, true)) Notify(onStart);

    const Moment moment = Locate(time);
    // Rounds that a long frame skips are each finished at 1, so that none loses its `onLoop`.
    while (loop_ < moment.loop && IsAlive()) {
        Pose(1);
        Notify(onLoop);
        ++loop_;
        // Puts the parts before their start so that they play and call back again; a yoyo walks
        // them back instead.
        if (loopType == LoopType::Restart) RewindParts(-1);
    }
    Pose(moment.progress);
    Notify(onUpdate);
    if (!moment.isEnd) return;
    Notify(onLoop);
    completed = true;
    Notify(onComplete);
}

void TweenState::RewindTo(float time) {
    if (!started_ || !IsAlive()) return;
    const Moment moment = Locate(time);
    if (moment.isEnd) return;
    completed = false;
    loop_ = moment.loop;
    if (time < delay) {
        started_ = false;
        RewindParts(-1);
        if (apply) apply(0);
    } else {
        Pose(moment.progress);
    }
}

void TweenState::Pose(float progress) {
    if (!IsAlive()) return;
    if (loopType == LoopType::Yoyo && loop_ % 2 == 1) progress = 1 - progress;
    const float eased = curve.empty() ? Eased(ease, progress, overshoot) : Evaluate(curve, progress);
    if (apply) apply(eased);

    const float time = eased * seconds;
    if (time < partsTime_) return RewindParts(time);
    partsTime_ = time;
    // By index and by copy, as a callback may add to the sequence.
    for (size_t i = 0; i < parts.size() && IsAlive(); ++i) {
        const Part part = parts[i];
        part.tween->PlayTo(time - part.at);
    }
}

void TweenState::RewindParts(float time) {
    partsTime_ = std::max(time, 0.0f);
    // Last part first, so that where two change the same property the earlier one has the final
    // say.
    for (size_t i = parts.size(); i-- > 0 && IsAlive();) parts[i].tween->RewindTo(time - parts[i].at);
}

void TweenState::Notify(const Action& action) const {
    if (action && IsAlive()) Call(action);
}

}  // namespace engine

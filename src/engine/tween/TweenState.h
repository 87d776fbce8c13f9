#pragma once

#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` is a handle to: a timeline that can be moved to any time.
struct TweenState {
    struct Part {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !killed && owner.IsCurrent() && (!boundTo || boundTo->IsCurrent()); }
    bool IsActive() const { return !completed && IsAlive(); }
    /// With its delay and loops; one round for an endless tween.
    float TotalSeconds() const { return delay + seconds * float(std::max(loops, 1)); }

    /// Plays on to that time, with every callback on the way.
    void PlayTo(float time);
    /// Goes back to that time silently.
    void RewindTo(float time);

    Owner owner;
    std::optional<Owner> boundTo;
    std::string id;
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    Curve<float> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void(float)> apply;
    Action onStart, onUpdate, onLoop, onComplete;

    /// A sequence's tweens, in order of their start.
    std::vector<Part> parts;
    float lastAppendedAt = 0;

    int64_t madeInFrame = 0;
    float elapsed = 0;
    bool paused = false;
    bool killed = false;
    bool completed = false;
    /// A sequence has taken it over.
    bool nested = false;

private:
    struct Moment {
        int loop;
        float progress;
        bool isEnd;
    };

    Moment Locate(float time) const;
    void Pose(float progress);
    void RewindParts(float time);
    void Notify(const Action& action) const;

    bool started_ = false;
    int loop_ = 0;
    float partsTime_ = 0;
};

}  // namespace engine

#pragma once

#include "engine/base/Log.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A keyframed motion of some objects, of a fixed length. Keys hold local values at times in seconds.
///
///     animator->AddClip("Brake", 0.4f).Rotation(body, {{0, {0, 0, -4}}, {0.4f, Vec3(0)}}).Then("Idle");
class Clip {
public:
    explicit Clip(float length) : length_(length) {}

    Clip& Position(const Target& target, Curve<Vec3> keys);
    /// Euler degrees.
    Clip& Rotation(const Target& target, Curve<Vec3> keys);
    Clip& Scale(const Target& target, Curve<Vec3> keys);
    Clip& UniformScale(const Target& target, Curve<float> keys);
    template <class T>
    Clip& Alpha(Ref<T> target, Curve<float> keys) {
        return Track([target, keys = std::move(keys)](float time) { target->SetAlpha(Evaluate(keys, time)); });
    }
    /// Anything else, as a function of the time in seconds.
    Clip& Track(std::function<void(float)> pose);
    /// Called when playing passes that time.
    Clip& Cue(float time, Action action);
    Clip& Loop();
    /// The clip that follows this one.
    Clip& Then(std::string next);

private:
    friend class Animator;

    float length_;
    bool loops_ = false;
    std::string next_;
    std::vector<std::function<void(float)>> tracks_;
    std::vector<std::pair<float, Action>> cues_;
};

/// Plays one named clip at a time, while its object is active. An unknown name throws. A clip that does not loop
/// ends at its length, and game logic can wait for that:
///
///     animator->Play("Open");
///     co_await animator->End();
class Animator : public Component {
public:
    Clip& AddClip(const std::string& name, float length);
    /// Lets `SetTrigger` start that clip; without this a trigger starts the clip of its own name.
    void AddTrigger(const std::string& trigger, const std::string& clip);

    /// Poses the objects at once. `from` is a share of the clip's length.
    void Play(const std::string& name, float from = 0);
    /// The same, looping or not whatever the clip says.
    void Play(const std::string& name, float from, bool loop);
    void SetTrigger(const std::string& trigger);
    /// Leaves the objects as they stand.
    void Stop() { playing_ = false; }
    /// Stops, with the objects as at the start of the clip last played.
    void Rewind();

    bool HasClip(const std::string& name) const { return clips_.contains(name); }
    /// Seconds at speed 1. An unknown name throws.
    float Length(const std::string& name) const;
    /// Seconds left of the clip that plays now, at the current speed; 0 when none plays, and forever for a loop.
    float Remaining() const;
    /// Waits until the clip that plays now has ended, or has been stopped, replaced or destroyed with its object.
    /// Does not wait at all when nothing plays.
    Wait End() const;
    bool IsPlaying() const { return playing_; }
    const std::string& CurrentClip() const { return name_; }

    float speed = 1;
    /// Raised with the clip's name once each time a clip that does not loop reaches its length, before the clip that
    /// follows it starts.
    Event<std::string> onClipEnded;

protected:
    void Update() override;

private:
    void Pose() const;

    std::map<std::string, Clip> clips_;
    std::map<std::string, std::string> triggers_;
    const Clip* clip_ = nullptr;
    std::string name_;
    float time_ = 0;
    bool playing_ = false;
    bool loops_ = false;
    int plays_ = 0;
};

}  // namespace engine

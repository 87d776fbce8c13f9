/*
 * Plays keyframed clips: a Clip gathers pose functions and timed cues through chained calls, and
 * an Animator moves one clip's time forward each frame and hands it to those functions. Every
 * start of a clip raises `plays_`, by which waits and callbacks notice that another play has taken
 * over.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Time.h"

namespace engine {

Clip& Clip::Position(const Target& target, Curve<Vec3> keys) {
    return Track([target, keys = std::move(keys)](float time) { target->SetLocalPosition(Evaluate(keys, time)); });
}

Clip& Clip::Rotation(const Target& target, Curve<Vec3> keys) {
    return Track([target, keys = std::move(keys)](float time) { target->SetLocalEuler(Evaluate(keys, time)); });
}

Clip& Clip::Scale(const Target& target, Curve<Vec3> keys) {
    return Track([target, keys = std::move(keys)](float time) { target->SetLocalScale(Evaluate(keys, time)); });
}

Clip& Clip::UniformScale(const Target& target, Curve<float> keys) {
    return Track([target, keys = std::move(keys)](float time) { target->SetLocalScale(Evaluate(keys, time)); });
}

Clip& Clip::Track(std::function<void(float)> pose) {
    tracks_.push_back(std::move(pose));
    return *this;
}

Clip& Clip::Cue(float time, Action action) {
    cues_.emplace_back(time, std::move(action));
    return *this;
}

Clip& Clip::Loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::Then(std::string next) {
    next_ = std::move(next);
    return *this;
}

Clip& Animator::AddClip(const std::string& name, float length) {
    // A map's entries never move, so `clip_` and the returned reference stay good while more clips
    // are added.
    return clips_.insert_or_assign(name, Clip(length)).first->second;
}

void Animator::AddTrigger(const std::string& trigger, const std::string& clip) {
    triggers_[trigger] = clip;
}

void Animator::Play(const std::string& name, float from) {
    const auto found = clips_.find(name);
    if (found == clips_.end()) {
        throw std::out_of_range(fmt::format("\"{}\" has no clip \"{}\"", SceneObject()->Name(), name));
    }
    // An unknown name has thrown by now, so a failed call leaves the current clip playing.
    clip_ = &found->second;
    loops_ = clip_->loops_;
    name_ = name;
    time_ = from * clip_->length_;
    playing_ = true;
    ++plays_;
    Pose();
}

float Animator::Length(const std::string& name) const {
    const auto found = clips_.find(name);
    if (found == clips_.end()) {
        throw std::out_of_range(fmt::format("\"{}\" has no clip \"{}\"", SceneObject()->Name(), name));
    }
    return found->second.length_;
}

float Animator::Remaining() const {
    if (!playing_) return 0;
    if (loops_ || speed <= 0) return std::numeric_limits<float>::infinity();
    // With length 2, time 0.5 and speed 1.5, one second is left.
    return (clip_->length_ - time_) / speed;
}

Wait Animator::End() const {
    const Ref<Animator> self = const_cast<Animator*>(this);
    const int play = plays_;
    // Starting the same clip again also ends the wait, since the count differs even though the
    // name does not.
    return Until([self, play] { return !self || !self->playing_ || self->plays_ != play; });
}

void Animator::Play(const std::string& name, float from, bool loop) {
    Play(name, from);
    // Set after Play, which copies the clip's own choice.
    loops_ = loop;
}

void Animator::SetTrigger(const std::string& trigger) {
    const auto found = triggers_.find(trigger);
    Play(found == triggers_.end() ? trigger : found->second);
}

void Animator::Rewind() {
    playing_ = false;
    time_ = 0;
    if (clip_) Pose();
}

void Animator::Update() {
    if (!playing_) return;
    const Clip& clip = *clip_;
    const float before = time_;
    const bool ended = before + Time::Delta() * speed >= clip.length_;
    // Held at the length, so the last pose is exact however long the frame was.
    time_ = ended ? clip.length_ : before + Time::Delta() * speed;
    Pose();

    // A cue may start another clip, which then has the say.
    const int play = plays_;
    for (const auto& [time, action] : clip.cues_) {
        // The end of the span is left out, so a cue on the border of two frames fires once, in the
        // later one. The last frame includes it: going from 0.3 to a length of 0.4, cues at 0.3
        // and 0.4 both fire.
        if (time >= before && (time < time_ || ended)) Call(action);
        if (play != plays_ || !playing_) return;
    }
    if (!ended) return;
    if (loops_) {
        time_ = 0;
        return;
    }
    // The clip is over before anyone hears of it, so that a listener may start another.
    playing_ = false;
    // A copy, because a listener that plays another clip overwrites `name_`.
    const std::string name = name_;
    onClipEnded.Raise(name);
    if (play == plays_ && !clip.next_.empty()) Play(clip.next_);
}

void Animator::Pose() const {
    for (const auto& pose : clip_->tracks_) pose(time_);
}

}  // namespace engine

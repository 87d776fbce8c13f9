#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a change over time. A tween plays from the moment it is made, reads its start value when it begins
/// (after its delay), eases out-quad unless told otherwise, and never calls back inside the call that made it.
/// It belongs to what it changes and ends silently with it; hiding does not stop it.
///
///     Tween::Scale(lid, 1.2f, 0.3f).Ease(Ease::OutBack).OnComplete([this] { Reveal(); });
class Tween {
public:
    /// An empty handle: inactive, and every operation on it does nothing.
    Tween() = default;

    /// Calls `apply` with the eased progress from 0 to 1.
    static Tween Progress(Owner owner, float seconds, std::function<void(float)> apply);
    template <class T>
    static Tween Value(Owner owner, T from, T to, float seconds, std::type_identity_t<std::function<void(T)>> set) {
        return Progress(std::move(owner), seconds, [=](float t) { set(Lerp(from, to, t)); });
    }
    /// A delayed call.
    static Tween After(Owner owner, float seconds, Action action);
    /// An empty, linear timeline to be filled with `Append`, `Join` and `Insert`.
    static Tween Sequence(Owner owner);

    // These belong to the scene object. In the interface, `LocalMove` changes the anchored position.
    static Tween Move(const Target& target, Vec3 to, float seconds);
    static Tween MoveX(const Target& target, float to, float seconds);
    static Tween MoveY(const Target& target, float to, float seconds);
    static Tween MoveZ(const Target& target, float to, float seconds);
    static Tween LocalMove(const Target& target, Vec3 to, float seconds);
    static Tween LocalMoveX(const Target& target, float to, float seconds);
    static Tween LocalMoveY(const Target& target, float to, float seconds);
    static Tween LocalMoveZ(const Target& target, float to, float seconds);
    /// To a world position in one arc of that height.
    static Tween Jump(const Target& target, Vec3 to, float height, float seconds);
    /// Through world points at an even pace, along straight lines or a smooth curve.
    static Tween Path(const Target& target, std::vector<Vec3> points, float seconds, bool smooth = false);
    /// The same through local points; in the interface, anchored positions.
    static Tween LocalPath(const Target& target, std::vector<Vec3> points, float seconds, bool smooth = false);
    /// The shortest turn to those Euler degrees.
    static Tween Rotate(const Target& target, Vec3 to, float seconds);
    static Tween LocalRotate(const Target& target, Vec3 to, float seconds);
    /// A local turn by those degrees, which may exceed a full circle.
    static Tween Spin(const Target& target, Vec3 by, float seconds);
    static Tween Scale(const Target& target, Vec3 to, float seconds);
    static Tween Scale(const Target& target, float to, float seconds);
    /// The size delta of an interface object.
    static Tween Resize(const Target& target, Vec2 to, float seconds);
    /// Swings out by `by` and back, ever less; `elasticity` is how far it swings to the other side.
    static Tween PunchScale(const Target& target, Vec3 by, float seconds, int swings = 3, float elasticity = 1);
    static Tween PunchPosition(const Target& target, Vec3 by, float seconds, int swings = 3, float elasticity = 1);
    static Tween PunchRotation(const Target& target, Vec3 by, float seconds, int swings = 3, float elasticity = 1);

    // These belong to the component: a group, a graphic, a mesh renderer or a world label.
    template <class T>
    static Tween Fade(Ref<T> target, float to, float seconds) {
        return Change<float>(
            target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, to, seconds);
    }
    template <class T>
    static Tween Tint(Ref<T> target, Color to, float seconds) {
        return Change<Color>(
            target, [target] { return target->color; }, [target](Color c) { target->color = c; }, to, seconds);
    }
    /// Any property, from the value it has when the tween begins.
    template <class T>
    static Tween Change(Owner owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
        return Progress(std::move(owner), seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(t == 1 ? to : Lerp(*from, to, t));
        });
    }

    Tween Ease(engine::Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween Ease(Curve<float> curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween Id(std::string id) const;
    /// A second owner, needed when a callback captures something that may go before the tween's target does.
    Tween BindTo(Owner owner) const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// After each loop.
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;

    // For sequences, which take the given tween over. `Join` starts it together with the one last appended.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween Insert(float at, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float at, Action action) const;

    /// Neither completed nor killed; a paused tween is active.
    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    void Restart() const;
    void Kill() const;
    /// Jumps to the end, with its callbacks.
    void Complete() const;

    /// Those that belong or are bound to exactly this object or component.
    static void KillAll(const Owner& owner);
    static void CompleteAll(const Owner& owner);
    static void PauseAll(const Owner& owner);
    static void ResumeAll(const Owner& owner);
    static bool IsTweening(const Owner& owner);
    static void KillId(std::string_view id);
    static void PauseId(std::string_view id);
    static void ResumeId(std::string_view id);

    /// Waits until it is no longer active.
    Wait operator co_await() const;

    // For the runtime.
    static void UpdateAll();
    static void DropAll();
    static int Count();

private:
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    Tween Edit(const std::function<void(TweenState&)>& edit) const;
    static std::vector<Tween> Matching(const std::function<bool(const TweenState&)>& matches);
    static std::vector<Tween> OwnedBy(const Owner& owner);
    static std::vector<Tween> Tagged(std::string_view id);

    std::weak_ptr<TweenState> state_;
};

}  // namespace engine

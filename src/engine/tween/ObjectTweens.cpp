// The tweens that move, turn and scale scene objects.

#include "engine/tween/Tween.h"

namespace engine {
namespace {

// A getter and setter of Object, so that one driver can serve positions, scales and rotations
// alike.
template <class T>
struct Property {
    T (Object::*get)() const;
    void (Object::*set)(T);
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kLocalScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Quat> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Quat> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};

/// Sets the property to `shape(its value when the tween began, progress)`.
template <class T, class Shape>
Tween Drive(const Target& target, Property<T> property, float seconds, Shape shape) {
    // Dereferencing the target throws for an empty one here, when the tween is made, and not at
    // its first step.
    return Tween::Progress(target, seconds, [=, object = &*target, from = std::optional<T>()](float t) mutable {
        // Read at the first step, so whatever moved the object before then counts. The value is
        // kept for the later steps, which all shape the same start.
        if (!from) from = (object->*property.get)();
        (object->*property.set)(shape(*from, t));
    });
}

template <class T>
Tween DriveTo(const Target& target, Property<T> property, T to, float seconds) {
    // The last step returns `to` itself, so no rounding from Lerp is left in the final value.
    return Drive(target, property, seconds, [to](T from, float t) { return t == 1 ? to : Lerp(from, to, t); });
}

Tween DriveAxis(const Target& target, Property<Vec3> property, int axis, float to, float seconds) {
    Object* const object = &*target;
    const auto set = [=](float value) {
        // The whole vector is read anew at each step and one part replaced: at (1, 2, 3), axis 1
        // and value 5 give (1, 5, 3). Tweens on different axes of one object can therefore run
        // side by side.
        Vec3 whole = (object->*property.get)();
        whole[axis] = value;
        (object->*property.set)(whole);
    };
    return Tween::Change<float>(target, [=] { return (object->*property.get)()[axis]; }, set, to, seconds);
}

float Swing(float t, int swings, float elasticity) {
    // Each swing is half a sine wave, shrinking to 0 at the end, and elasticity scales those to
    // the far side. With two swings and elasticity 0.5, t = 0.25 gives 0.87 and t = 0.75 gives
    // -0.5 * 0.5 = -0.25. The inner max keeps the root real when an ease carries t past 1.
    const float wave = std::sin(t * kPi * float(std::max(swings, 1))) * std::sqrt(std::max(1 - t, 0.0f));
    return wave < 0 ? wave * elasticity : wave;
}

Tween Punch(const Target& target, Property<Vec3> property, Vec3 by, float seconds, int swings, float elasticity) {
    const auto shape = [=](Vec3 from, float t) { return from + by * Swing(t, swings, elasticity); };
    // Swing already shapes the motion, so it gets plain progress. At t = 1 it is 0 and the
    // property is back at its start.
    return Drive(target, property, seconds, shape).Ease(Ease::Linear);
}

/// A curve through the same points, as many short lines.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int kLinesPerSpan = 12;
    // Needs at least one point, which DrivePath ensures by putting the start first. A single point
    // skips the loop and comes back alone.
    const int last = int(points.size()) - 1;
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        // A Catmull-Rom span from b to c, bent by the neighbours a and d. At either end of the
        // path the missing neighbour is replaced by the end point itself.
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int line = 0; line < kLinesPerSpan; ++line) {
            const float t = float(line) / kLinesPerSpan;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each span leaves out its own end, since the next span begins there; only the last point is
    // still to be added. Three points give 2 * 12 + 1 = 25.
    curve.push_back(points.back());
    return curve;
}

/// The points as keys whose times are their shares of the way.
Curve<Vec3> EvenlyPaced(const std::vector<Vec3>& points) {
    Curve<Vec3> keys;
    float length = 0;
    for (const Vec3& point : points) {
        if (!keys.empty()) length += glm::distance(keys.back().value, point);
        // Linear, because the default ease of a Key would slow the motion down at every point.
        keys.push_back({length, point, Ease::Linear});
    }
    // Points at x = 0, 1 and 4 get the times 0, 0.25 and 1, so the speed is even however the
    // points are spaced. If all coincide the length is 0, and so is every time.
    for (Key<Vec3>& key : keys) key.time = length > 0 ? key.time / length : 0;
    return keys;
}

/// From where the target is when the tween begins, through the points.
Tween DrivePath(const Target& target, Property<Vec3> property, std::vector<Vec3> points, float seconds, bool smooth) {
    return Drive(target, property, seconds, [=, keys = Curve<Vec3>()](Vec3 from, float t) mutable {
        // The path can be built only once the start is known, and it is then kept for the later
        // steps.
        if (keys.empty()) {
            points.insert(points.begin(), from);
            keys = EvenlyPaced(smooth ? Smoothed(points) : points);
        }
        // Evaluate holds the end values, so an ease that overshoots does not carry the object off
        // the path.
        return Evaluate(keys, t);
    });
}

}  // namespace

Tween Tween::Move(const Target& target, Vec3 to, float seconds) {
    return DriveTo(target, kPosition, to, seconds);
}

Tween Tween::MoveX(const Target& target, float to, float seconds) {
    return DriveAxis(target, kPosition, 0, to, seconds);
}

Tween Tween::MoveY(const Target& target, float to, float seconds) {
    return DriveAxis(target, kPosition, 1, to, seconds);
}

Tween Tween::MoveZ(const Target& target, float to, float seconds) {
    return DriveAxis(target, kPosition, 2, to, seconds);
}

Tween Tween::LocalMove(const Target& target, Vec3 to, float seconds) {
    return DriveTo(target, kLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(const Target& target, float to, float seconds) {
    return DriveAxis(target, kLocalPosition, 0, to, seconds);
}

Tween Tween::LocalMoveY(const Target& target, float to, float seconds) {
    return DriveAxis(target, kLocalPosition, 1, to, seconds);
}

Tween Tween::LocalMoveZ(const Target& target, float to, float seconds) {
    return DriveAxis(target, kLocalPosition, 2, to, seconds);
}

Tween Tween::Jump(const Target& target, Vec3 to, float height, float seconds) {
    const auto arc = [=](Vec3 from, float t) {
        // The height is added to the straight line between the ends and peaks halfway: for height
        // 2, t = 0.25 adds 1.5 and t = 0.5 adds 2.
        return t == 1 ? to : Lerp(from, to, t) + kUp * (4 * height * t * (1 - t));
    };
    return Drive(target, kPosition, seconds, arc).Ease(Ease::Linear);
}

Tween Tween::Path(const Target& target, std::vector<Vec3> points, float seconds, bool smooth) {
    return DrivePath(target, kPosition, std::move(points), seconds, smooth);
}

Tween Tween::LocalPath(const Target& target, std::vector<Vec3> points, float seconds, bool smooth) {
    return DrivePath(target, kLocalPosition, std::move(points), seconds, smooth);
}

// Only the orientation that the angles describe is the goal, so 360 degrees ends like 0. Whole
// turns need Spin.
Tween Tween::Rotate(const Target& target, Vec3 to, float seconds) {
    return DriveTo(target, kRotation, Euler(to), seconds);
}

Tween Tween::LocalRotate(const Target& target, Vec3 to, float seconds) {
    return DriveTo(target, kLocalRotation, Euler(to), seconds);
}

Tween Tween::Spin(const Target& target, Vec3 by, float seconds) {
    // The angles are scaled before they become a rotation, so turns beyond a full circle are kept:
    // 720 degrees at t = 0.25 is 180. Multiplying on the right turns about the object's own axes.
    return Drive(target, kLocalRotation, seconds, [by](Quat from, float t) { return from * Euler(by * t); });
}

Tween Tween::Scale(const Target& target, Vec3 to, float seconds) {
    return DriveTo(target, kLocalScale, to, seconds);
}

Tween Tween::Scale(const Target& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Tween::Resize(const Target& target, Vec2 to, float seconds) {
    // Throws if the target has no rectangle. The pointer leads into the object's optional, so
    // `rect` must stay set while the tween runs.
    RectTransform* const rect = &target->rect.value();
    return Change<Vec2>(
        target, [=] { return rect->sizeDelta; }, [=](Vec2 size) { rect->sizeDelta = size; }, to, seconds);
}

// `by` is added to the scale, not multiplied: from 1, with 0.2 and two swings, t = 0.25 gives
// about 1.17.
Tween Tween::PunchScale(const Target& target, Vec3 by, float seconds, int swings, float elasticity) {
    return Punch(target, kLocalScale, by, seconds, swings, elasticity);
}

Tween Tween::PunchPosition(const Target& target, Vec3 by, float seconds, int swings, float elasticity) {
    return Punch(target, kLocalPosition, by, seconds, swings, elasticity);
}

Tween Tween::PunchRotation(const Target& target, Vec3 by, float seconds, int swings, float elasticity) {
    // Swings the angles and applies them on top of the starting rotation, about the object's own
    // axes.
    const auto shape = [=](Quat from, float t) { return from * Euler(by * Swing(t, swings, elasticity)); };
    return Drive(target, kLocalRotation, seconds, shape).Ease(Ease::Linear);
}

}  // namespace engine

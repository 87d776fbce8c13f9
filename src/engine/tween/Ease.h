#pragma once

#include "engine/base/Math.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased form of a progress from 0 to 1. `overshoot` shapes the back eases.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// A value at a time, and the ease by which it is reached from the key before.
template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};

/// Keys in order of time. The first and last values hold beyond them.
template <class T>
using Curve = std::vector<Key<T>>;

template <class T>
T Evaluate(const Curve<T>& curve, float time) {
    if (time <= curve.at(0).time) return curve.front().value;
    for (size_t i = 1; i < curve.size(); ++i) {
        const Key<T>& from = curve[i - 1];
        const Key<T>& to = curve[i];
        if (time < to.time)
            return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
    }
    return curve.back().value;
}

}  // namespace engine

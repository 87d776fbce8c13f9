/*
 * Computes easing from one ease-in formula per family. Eased finds family and variant by the
 * enum's position, then mirrors and halves the ease-in to get the other two forms, so Ease and
 * Family must keep matching orders.
 */
#include "engine/tween/Ease.h"

namespace engine {
namespace {

/// In the order of `Ease`, which lists each family as in, out, in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Four parabolas that meet at 1: at t = 2 / 2.75 the second gives 0.25 + 0.75.
float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    // The ends are exact; the Expo formula alone would give 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return std::clamp(t, 0.0f, 1.0f);
    // InOutQuad is 6: 5 / 3 = 1 picks Quad, and 5 % 3 = 2 picks in-out.
    const auto in = [&](float x) { return EaseIn(Family((int(ease) - 1) / 3), x, overshoot); };
    switch ((int(ease) - 1) % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine

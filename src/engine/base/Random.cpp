/*
 * Keeps two generators per game, both starting from seed 1, and steps them with SplitMix64.
 */
#include "engine/base/Random.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Sources {
    Random game;
    Random looks;
};

}  // namespace

Random& Random::Game() {
    return PerGame<Sources>().game;
}

Random& Random::Looks() {
    return PerGame<Sources>().looks;
}

uint64_t Random::Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return float(Next() >> 40) / float(1 << 24);
}

int Random::Range(int min, int max) {
    // Widened to 64 bits, as `max - min` can overflow an int.
    return max <= min ? min : int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine

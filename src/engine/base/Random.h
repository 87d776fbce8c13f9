#pragma once

#include "engine/base/Standard.h"

namespace engine {

/// A seeded source of random numbers that gives the same series on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}

    /// The source for everything that decides play.
    static Random& Game();
    /// The source for looks alone, so that an added effect never changes a seeded game.
    static Random& Looks();

    uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }

    /// One element; throws when there is none.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Range(0, int(list.size())));
    }
    template <class List>
    void Shuffle(List& list) {
        for (int i = int(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state_;
};

}  // namespace engine

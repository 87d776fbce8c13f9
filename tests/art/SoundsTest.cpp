/*
 * Checks the samples of the game's sounds directly, without playing them: first each clip alone,
 * for length, loudness and quiet ends, then each pair for likeness. Both tests take their clips
 * from AllSounds, so a sound missing from that list is not checked.
 */
#include "art/Sounds.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::vector<const AudioClip*> AllSounds() {
    using namespace sounds;
    return {&LevelComplete(), &Move(),           &BusLeave(), &CoinCollect(), &Horn(),
            &UnlockBarBump(), &UnlockBarPopup(), &BombTick(), &BombHit(),     &IceCrack(),
            &IvyBreak(),      &IvySpread(),      &WheelTick()};
}

/// 1 for the same wave at any volume, near 0 for unrelated ones.
double Likeness(const std::vector<float>& a, const std::vector<float>& b) {
    const auto dot = [](const std::vector<float>& x, const std::vector<float>& y) {
        return std::inner_product(x.begin(), x.begin() + std::min(x.size(), y.size()), y.begin(), 0.0);
    };
    // The overlap is divided by the strength of both waves, so volume cancels out: for b = 2a it
    // is 2S / sqrt(S * 4S) = 1. The absolute value makes an inverted wave count as the same. A
    // silent clip gives 0 / 0, which is not a number and fails the comparison below.
    return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

TEST(Sounds, AreShortAndAudibleAndNeitherClipNorClick) {
    for (const AudioClip* clip : AllSounds()) {
        SCOPED_TRACE(clip->name);
        ASSERT_GT(clip->Length(), 0.02f);
        EXPECT_LT(clip->Length(), 2.0f);
        EXPECT_TRUE(std::ranges::all_of(clip->samples, [](float sample) { return std::abs(sample) < 0.8f; }));
        EXPECT_GT(std::ranges::max(clip->samples), 0.15f);
        // A wave that starts or stops away from zero jumps there, which is heard as a click.
        EXPECT_NEAR(clip->samples.front(), 0, 0.002f);
        EXPECT_NEAR(clip->samples.back(), 0, 0.002f);
    }
}

TEST(Sounds, DifferFromEachOther) {
    const auto all = AllSounds();
    for (size_t i = 0; i < all.size(); ++i) {
        // Stopping below i compares each pair once and no clip with itself.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(all[i]->name, all[j]->name);
            EXPECT_LT(Likeness(all[i]->samples, all[j]->samples), 0.5) << all[i]->name << " and " << all[j]->name;
        }
    }
}

}  // namespace
}  // namespace game

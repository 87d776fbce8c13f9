#include "Plan.h"

#include "board/progression/BuiltInOrders.h"

namespace levels {
namespace {

/// The files made by hand for the opening, kept as they are.
constexpr std::array kHandMade{1, 2, 3, 4, 5, 6, 7, 61, 501, 10, 73, 600};
constexpr int kFirstPlace = 80;
constexpr int kSecondPlace = 199;
constexpr int kTimedFrom = 50;
constexpr int kTimedEvery = 20;
/// A level this far past a mechanic's lesson still meets it often.
constexpr int kFreshLevels = 10;
/// Past this level boards use fewer colours.
constexpr int kCalmFrom = 500;

uint64_t Mix(uint64_t seed, uint64_t value) {
    uint64_t z = seed + 0x9e3779b97f4a7c15ull * (value + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

bool IsHard(int level) {
    return level > 10 && level % 10 == 4;
}

bool IsVeryHard(int level) {
    return level > 20 && level % 10 == 9;
}

/// Boards and palettes grow over the first two hundred levels, then stay varied within the largest range.
void SizeFor(LevelPlan& plan, Random& random) {
    const int level = plan.level;
    if (level == 1) {
        plan.minWidth = plan.maxWidth = 3;
        plan.minHeight = plan.maxHeight = 2;
        plan.colors = 2;
        return;
    }
    const double growth = std::min(1.0, (level - 1) / 200.0);
    plan.minWidth = std::min(7, 3 + int(std::round(3 * growth)));
    plan.maxWidth = std::min(9, 4 + int(std::round(5 * growth)));
    plan.minHeight = std::min(6, 3 + int(std::round(3 * growth)));
    plan.maxHeight = std::min(10, 3 + int(std::round(7 * growth)));
    int colors = 2 + int(std::round(6 * std::sqrt(growth))) + random.Range(0, 2);
    if (IsHard(level) || IsVeryHard(level)) {
        ++colors;
        plan.minWidth = std::min(plan.maxWidth, plan.minWidth + 1);
        plan.minHeight = std::min(plan.maxHeight, plan.minHeight + 1);
    }
    if (level > kCalmFrom) {
        // Late boards keep to a palette in which their mechanics can still be read; the hard ones take a few more.
        colors = IsVeryHard(level) ? 8 + random.Range(0, 2)
                 : IsHard(level)   ? 7 + random.Range(0, 2)
                                   : 5 + random.Range(0, 3);
    }
    plan.colors = std::clamp(colors, 2, level < 10 ? 3 : 10);
    if (plan.isLesson) {
        // A lesson is a small board with one thing to learn.
        plan.maxWidth = std::min(plan.maxWidth, 6);
        plan.maxHeight = std::min(plan.maxHeight, 6);
        plan.minWidth = std::min(plan.minWidth, 5);
        plan.minHeight = std::min(plan.minHeight, 4);
        plan.colors = std::min(plan.colors, 4);
    }
}

void ChooseMechanics(LevelPlan& plan, Random& random) {
    std::vector<const Mechanic*> unlocked;
    for (const auto& mechanic : AllMechanics()) {
        // Until a mechanic's module is written its lesson is an ordinary level, so that the order never reaches a
        // level without a file.
        if (mechanic->UnlockLevel() == plan.level && mechanic->IsWritten()) {
            plan.mechanics = {mechanic.get()};
            plan.isLesson = true;
            return;
        }
        if (mechanic->UnlockLevel() < plan.level && mechanic->IsWritten()) unlocked.push_back(mechanic.get());
    }
    if (unlocked.empty() || random.Chance(0.25f)) return;
    const int most = plan.level < 100 ? 2 : plan.level < 300 ? 3 : 4;
    const int least = plan.level < 300 ? 1 : 2;
    const int count = std::min(int(unlocked.size()), random.Range(least, most + 1));
    std::vector<float> weights;
    for (const Mechanic* mechanic : unlocked) {
        weights.push_back(plan.level - mechanic->UnlockLevel() <= kFreshLevels ? 6.f : 1.f);
    }
    while (std::ssize(plan.mechanics) < count) {
        const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
        float draw = random.Range(0.f, total);
        size_t pick = 0;
        while (pick + 1 < weights.size() && draw >= weights[pick]) draw -= weights[pick++];
        const Mechanic* chosen = unlocked[pick];
        weights[pick] = 0;
        const bool fits = std::ranges::all_of(plan.mechanics, [&](const Mechanic* other) {
            return other != chosen && chosen->Combines(*other) && other->Combines(*chosen);
        });
        if (fits) plan.mechanics.push_back(chosen);
        if (std::accumulate(weights.begin(), weights.end(), 0.f) <= 0) break;
    }
}

}  // namespace

int BenchAt(int level) {
    return 5 + (level >= kFirstPlace) + (level >= kSecondPlace);
}

Band BandOf(int level) {
    if (level <= 10) return {0.9, 1, 0.97};
    if (IsVeryHard(level)) return {0, 0.1999, 0.1};
    if (IsHard(level)) return {0.2, 0.5, 0.35};
    // Ordinary levels get slowly harder over the whole run.
    const double target = 0.9 - 0.3 * std::min(1.0, (level - 10) / 1040.0);
    return {0.5, 0.95, target};
}

std::vector<LevelPlan> PlanAll(uint64_t seed) {
    std::vector<int> firsts;
    std::set<int> seen;
    const std::vector<int> main = orders::Main();
    const std::vector<int> fresh = orders::NewLevels();
    std::vector<int> all = main;
    all.insert(all.end(), fresh.begin(), fresh.end());

    std::vector<LevelPlan> plans;
    for (int index = 0; index < std::ssize(all); ++index) {
        const int id = all[index];
        if (!seen.insert(id).second) continue;
        LevelPlan plan{.id = id, .level = index + 1};
        plan.seed = Mix(seed, uint64_t(id));
        Random random(plan.seed);
        plan.bench = BenchAt(plan.level);
        plan.band = BandOf(plan.level);
        ChooseMechanics(plan, random);
        // A file made by hand stays, but for a lesson whose mechanic the game has come to play.
        const bool isOpening = std::ranges::find(kHandMade, id) != kHandMade.end();
        plan.handMade = isOpening && !(plan.isLesson && plan.mechanics.front()->IsPlayed());
        if (plan.handMade) {
            plan.mechanics.clear();
            plan.isLesson = false;
        }
        SizeFor(plan, random);
        const bool isPlainOrdinary = !IsHard(plan.level) && !IsVeryHard(plan.level) && !plan.isLesson;
        plan.timed = plan.level > kTimedFrom && isPlainOrdinary && plan.level % kTimedEvery == 7;
        plans.push_back(std::move(plan));
    }
    return plans;
}

}  // namespace levels

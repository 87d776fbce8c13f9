#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr size_t kLessonCount = 2;
constexpr size_t kMost = 3;
constexpr size_t kLeastWait = 2;
constexpr size_t kMostWait = 15;
constexpr int kLessonSpare = 3;
constexpr int kMostSpare = 2;

/// Bombs whose count, which falls with every move made while they could go, lasts until the designed order sends
/// them, with a few moves to spare.
class Bomb : public PassengerModule {
public:
    using PassengerModule::PassengerModule;

    bool Mark(Draft& draft, Random& random) const override {
        const std::vector<size_t> first = FirstWayOut(draft);
        std::vector<size_t> taps;
        for (size_t tap = 0; tap < draft.order.size(); ++tap) {
            const size_t wait = tap - first[tap];
            if (wait >= kLeastWait && wait <= kMostWait) taps.push_back(tap);
        }
        random.Shuffle(taps);
        const bool isLesson = IsLesson(draft);
        const int spare = isLesson ? kLessonSpare : random.Range(0, kMostSpare + 1);
        return MarkWhileWinning(draft, taps, isLesson ? kLessonCount : size_t(random.Range(1, int(kMost) + 1)),
                                [&](PassengerConfig& passenger, size_t tap) {
                                    passenger.bombTimer = int(tap - first[tap]) + 1 + spare;
                                }) > 0;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeBomb(std::string_view name, int unlockLevel) {
    return std::make_unique<Bomb>(name, unlockLevel);
}

}  // namespace levels::modules

#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr size_t kLessonCount = 3;
constexpr float kShare = 0.1f;
/// Each move made while a frozen passenger has a way out cracks one of these.
constexpr size_t kIceLevels = 4;
/// The last few passengers are never frozen, so that the board never has to crack the ice for the player.
constexpr size_t kFreeAtTheEnd = 4;

/// Freezes passengers whom the designed order sends only after enough moves have cracked their ice.
class Ice : public PassengerModule {
public:
    using PassengerModule::PassengerModule;

    bool Mark(Draft& draft, Random& random) const override {
        const std::vector<size_t> first = FirstWayOut(draft);
        std::vector<size_t> taps;
        for (size_t tap = 0; tap + kFreeAtTheEnd < draft.order.size(); ++tap) {
            if (tap - first[tap] >= kIceLevels) taps.push_back(tap);
        }
        random.Shuffle(taps);
        const size_t most = IsLesson(draft) ? kLessonCount : std::max<size_t>(1, size_t(float(taps.size()) * kShare));
        return MarkWhileWinning(draft, taps, most,
                                [](PassengerConfig& passenger, size_t) { passenger.isFrozen = true; }) > 0;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeIce(std::string_view name, int unlockLevel) {
    return std::make_unique<Ice>(name, unlockLevel);
}

}  // namespace levels::modules

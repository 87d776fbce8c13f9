#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr size_t kLessonCount = 1;
constexpr int kMost = 2;
/// Taps that an entangled passenger needs with a way out before it is free, and a few more to let the spread land.
constexpr size_t kRoomAfterSpread = 4;
constexpr size_t kLeastSpread = 2;
constexpr size_t kMostWait = 15;
/// The last few passengers never spread, so that ivy is not what is left at the end.
constexpr size_t kFreeAtTheEnd = 4;

/// Spreading passengers, whose count falls like a bomb's while they could go. Most spread before the designed order
/// sends them, entangling those of their colour still on the board; the order still wins, since each has had its ivy
/// cracked by then. Where none can, one leaves before its count ends.
class IvyModule : public PassengerModule {
public:
    using PassengerModule::PassengerModule;
    // Whom a spread takes depends on kinds and places that these change in ways the model leaves out.
    bool Combines(const Mechanic& other) const override {
        static constexpr std::array kApart{"Tunnels", "Glass Tunnel", "Secret Passenger", "Holding Passenger",
                                           "Conveyor"};
        return std::ranges::find(kApart, other.Name()) == kApart.end();
    }

    bool Mark(Draft& draft, Random& random) const override {
        const std::vector<size_t> first = FirstWayOut(draft);
        std::map<size_t, int> spreading, leaving;
        for (size_t tap = 0; tap + kFreeAtTheEnd < draft.order.size(); ++tap) {
            const size_t wait = tap - first[tap];
            if (wait >= kLeastSpread + kRoomAfterSpread) {
                spreading[tap] = random.Range(int(kLeastSpread), int(wait - kRoomAfterSpread) + 1);
            }
            if (wait >= kLeastSpread && wait <= kMostWait) leaving[tap] = int(wait) + 1 + random.Range(0, 3);
        }
        const size_t most = IsLesson(draft) ? kLessonCount : size_t(random.Range(1, kMost + 1));
        for (const std::map<size_t, int>* timers : {&spreading, &leaving}) {
            std::vector<size_t> taps;
            for (const auto& [tap, timer] : *timers) taps.push_back(tap);
            random.Shuffle(taps);
            const int marked = MarkWhileWinning(draft, taps, most, [&](PassengerConfig& passenger, size_t tap) {
                passenger.spreadingTimer = timers->at(tap);
            });
            if (marked > 0) return true;
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeIvy(std::string_view name, int unlockLevel) {
    return std::make_unique<IvyModule>(name, unlockLevel);
}

}  // namespace levels::modules

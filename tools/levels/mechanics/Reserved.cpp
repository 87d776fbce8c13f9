/*
 * Simulates the boarding of the designed order to learn who rides in which bus, then reserves
 * seats for some of those riders. The bus gets the number of seats and the riders get the flag,
 * and the two must agree. A full replay with the reservations in place decides the result.
 */
#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr int kLessonBuses = 2;
// Rounded down but never below one bus: 12 candidate buses give 2, and 4 give 1.
constexpr float kShareOfBuses = 0.2f;
constexpr int kMostSeats = 2;

/// Reserves seats of some buses for passengers whom the designed order seats in that very bus, so that the order
/// still wins; the others of the colour must leave those seats free.
class Reserved : public PassengerModule {
public:
    using PassengerModule::PassengerModule;

    bool Mark(Draft& draft, Random& random) const override {
        Stop stop(draft.level.busConfigs, draft.bench);
        // The tap index serves as the passenger's identity, so that each boarding can be traced
        // back to a cell through the order.
        for (int tap = 0; tap < std::ssize(draft.sources); ++tap)
            stop.Arrive(int(draft.Passenger(draft.sources[tap]).color), false, tap);
        std::vector<std::vector<int>> riders(draft.level.busConfigs.size());
        for (const auto& [bus, tap] : stop.Boardings()) {
            // The flag is set on the first passenger of a cell, which is the right one only for
            // somebody who stands there from the start. Taken cells already belong to another
            // mechanic.
            if (draft.StandsFromTheStart(size_t(tap)) && !draft.IsTaken(draft.order[size_t(tap)]))
                riders[bus].push_back(tap);
        }
        std::vector<size_t> buses;
        for (size_t bus = 0; bus < riders.size(); ++bus) {
            if (!riders[bus].empty()) buses.push_back(bus);
        }
        if (buses.empty()) return false;
        random.Shuffle(buses);
        const size_t count = IsLesson(draft) ? std::min<size_t>(kLessonBuses, buses.size())
                                             : std::max<size_t>(1, size_t(float(buses.size()) * kShareOfBuses));
        for (size_t i = 0; i < count; ++i) {
            std::vector<int>& chosen = riders[buses[i]];
            random.Shuffle(chosen);
            // One or two seats, but no more than the bus has eligible riders, so each reserved
            // seat has its passenger.
            const int seats = std::min(int(chosen.size()), random.Range(1, kMostSeats + 1));
            draft.level.busConfigs[buses[i]].reservedCount = seats;
            for (int k = 0; k < seats; ++k) {
                const Vec2Int at = draft.order[size_t(chosen[size_t(k)])];
                draft.level.GetCellConfig(at.x, at.y)->passengers.at(0).isReserved = true;
                draft.Take(at);
            }
        }
        // The replay has to follow the marking, since it must see both the reserved counts and the
        // flagged passengers.
        Game replay(draft.level, draft.bench);
        for (const Vec2Int at : draft.order) {
            if (!replay.Tap(at)) return false;
        }
        return replay.Current() == Game::State::Won;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeReserved(std::string_view name, int unlockLevel) {
    return std::make_unique<Reserved>(name, unlockLevel);
}

}  // namespace levels::modules

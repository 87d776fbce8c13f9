#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

/// A mechanic whose placement is still to be written: it is scheduled, so that plans leave room for it, but never
/// placed. TODO(mechanics): a module of its own once the game plays it.
class Scheduled : public Module {
public:
    using Module::Module;
    bool IsPlayed() const override { return false; }
    bool Shape(Draft&, Random&) const override { return false; }
    bool Mark(Draft&, Random&) const override { return false; }
};

using Factory = std::unique_ptr<Mechanic> (*)(std::string_view, int);

std::unique_ptr<Mechanic> MakeScheduled(std::string_view name, int unlockLevel) {
    return std::make_unique<Scheduled>(name, unlockLevel);
}

struct Entry {
    std::string_view name;
    int unlockLevel;
    Factory make;
};

}  // namespace

std::vector<std::unique_ptr<Mechanic>> MakeAll() {
    // The levels where the unlock bar promises each mechanic.
    constexpr std::array<Entry, 17> kSchedule{{
        {"Tunnels", 5, MakeTunnel},
        {"Secret Passenger", 10, MakeSecret},
        {"Reserved Passenger", 25, MakeReserved},
        {"Rope Passenger", 45, MakeChained},
        {"Cloak Passenger", 70, MakeScheduled},
        {"Bomb Passenger", 100, MakeScheduled},
        {"Ice Passenger", 130, MakeScheduled},
        {"Holding Passenger", 160, MakeScheduled},
        {"Stanchion", 190, MakeScheduled},
        {"Chain", 220, MakeScheduled},
        {"Glass Tunnel", 250, MakeScheduled},
        {"Bridge", 280, MakeScheduled},
        {"Locked Area", 310, MakeScheduled},
        {"Slinky", 340, MakeScheduled},
        {"Conveyor", 370, MakeScheduled},
        {"Pin", 400, MakeScheduled},
        {"Ivy", 430, MakeScheduled},
    }};
    std::vector<std::unique_ptr<Mechanic>> all;
    for (const Entry& entry : kSchedule) all.push_back(entry.make(entry.name, entry.unlockLevel));
    return all;
}

}  // namespace levels::modules

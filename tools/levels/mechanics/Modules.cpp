#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

/// A mechanic whose placement is still to be written: it is scheduled, so that plans leave room for it, but never
/// placed.
class Scheduled : public Mechanic {
public:
    Scheduled(std::string_view name, int unlockLevel) : name_(name), unlockLevel_(unlockLevel) {}

    std::string_view Name() const override { return name_; }
    int UnlockLevel() const override { return unlockLevel_; }
    bool IsPlayed() const override { return false; }
    bool Shape(Draft&, Random&) const override { return false; }
    bool Mark(Draft&, Random&) const override { return false; }

private:
    std::string_view name_;
    int unlockLevel_;
};

}  // namespace

std::vector<std::unique_ptr<Mechanic>> MakeAll() {
    constexpr std::array<std::pair<std::string_view, int>, 17> kSchedule{{
        {"Tunnels", 5},
        {"Secret Passenger", 10},
        {"Reserved Passenger", 25},
        {"Rope Passenger", 45},
        {"Cloak Passenger", 70},
        {"Bomb Passenger", 100},
        {"Ice Passenger", 130},
        {"Holding Passenger", 160},
        {"Stanchion", 190},
        {"Chain", 220},
        {"Glass Tunnel", 250},
        {"Bridge", 280},
        {"Locked Area", 310},
        {"Slinky", 340},
        {"Conveyor", 370},
        {"Pin", 400},
        {"Ivy", 430},
    }};
    std::vector<std::unique_ptr<Mechanic>> all;
    for (const auto& [name, level] : kSchedule) all.push_back(std::make_unique<Scheduled>(name, level));
    return all;
}

}  // namespace levels::modules

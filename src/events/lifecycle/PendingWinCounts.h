#pragma once

#include "Prelude.h"
#include "board/progression/PendingWin.h"

namespace game {

/// What a live event collects in a level, kept in a pending win's `Collectables` by name. The event registers it with
/// `RegisterPendingWinCollectables` as it is installed.
struct PendingWinCollectables {
    /// Subscribes `owner` so that `count` hears each amount that the event collects during a level, by name.
    std::function<void(Component& owner, std::function<void(std::string, int)> count)> hear;
    /// The name under which a passenger still on its way to a seat in that bus will be collected, if it will.
    std::function<std::optional<std::string>(const Bus& bus)> seatToCome;
    /// Hands back an amount that a stored record holds under a name.
    std::function<void(const std::string& name, int amount)> report;
};

void RegisterPendingWinCollectables(PendingWinCollectables collectables);

/// The live events' and the profile's share of a pending win: the weekly tasks' seats and buses, the passengers
/// seated, and the events' collectables, as each of them stores them at a level's end.
class PendingWinCounts : public Component, public IPendingWinCounts {
public:
    PendingWinRecord Tally() const override { return tally_; }
    void AddSeatToCome(PendingWinRecord& record, const Passenger& passenger, const Bus& bus,
                       bool fillsBus) const override;
    bool AreReady() const override;
    void Report(const PendingWinRecord& record, int seats) const override;

private:
    void OnCreate() override;

    /// The reports of the level being played, since its start.
    PendingWinRecord tally_;
};

}  // namespace game

#pragma once

#include "Prelude.h"
#include "board/progression/PendingWin.h"

namespace game {

/// The live events' and the profile's share of a pending win: the weekly tasks' seats and buses, the passengers
/// seated, and the quest's collectables, as each of them stores them at a level's end.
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

#pragma once
// A small live event that lives in this folder alone: three wins in its window earn a chest of coins, and a window
// that closes on a chest that was earned pays it at the next start. The game knows of it only through its module.

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"
#include "core/storage/StoredValue.h"
#include "events/lifecycle/LiveEvent.h"

namespace game {

/// Its keys.
inline constexpr const char* kChestRunWinsKey = "chest_run_wins";
inline constexpr const char* kChestRunEndKey = "chest_run_end";

/// Wins that earn the chest, and what it holds.
inline constexpr int kChestRunWins = 3;
inline constexpr int kChestRunCoins = 250;

namespace grants {
inline const GrantPlace kChestRun{WalletUpdateReason::undefined, "chest_run", "chest_run"};
}  // namespace grants

/// The event's service.
class ChestRunManager : public LiveEvent {
public:
    ChestRunManager() : LiveEvent("ChestRun") {}
    int Wins() const { return ReadStored(kChestRunWinsKey, 0); }
    /// Its turns that ran while the event was active.
    int Turns() const { return turns_; }

protected:
    DateTime StoredEndDate() const override { return ReadStored(kChestRunEndKey, DateTime::MinValue()); }
    void StoreEndDate(DateTime end) override { WriteStored(kChestRunEndKey, end); }
    const GrantPlace& ClosedEditionGrant() const override { return grants::kChestRun; }

    void FinishEdition(DateTime) override;
    void StartNewEdition(DateTime) override { WriteStored(kChestRunWinsKey, 0); }
    void OnLevelEnd(bool isWin) override;
    Routine RunStep() override;

private:
    int turns_ = 0;
};

/// Its module: its service, its turn on the home screen and its developer row.
LiveEventModule ChestRunModule();

}  // namespace game

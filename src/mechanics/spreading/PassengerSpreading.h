#pragma once

#include "Prelude.h"
#include "mechanics/bomb/CountdownPassenger.h"

namespace game {

class Level;

/// A passenger with a seed of ivy over its head that counts moves like a bomb. At zero the seed bursts, and a moment
/// later every passenger of its colour that is out in the open is entangled, itself included; the level goes on.
class PassengerSpreading final : public CountdownPassenger, public IPassengerSpreadingBehaviour {
public:
    void UndoSpreadingBomb() override { RearmAfterUndo(); }
    void UndoSpreadingTick() override { GiveBackOne(); }
    void DifuseSpreadingBomb() override { ClearLabel(); }

    /// Whether the spread entangles this passenger.
    static bool CheckCharacter(const Level& level, const Ref<Passenger>& passenger);

private:
    int StartValue(const PassengerConfig& passengerConfig) const override;
    Ref<WorldLabel> BuildHolder(const Ref<Object>& holder) override;
    void OnCounted() override {}
    void OnReachedZero() override;
    void ExplodeBomb();
};

}  // namespace game

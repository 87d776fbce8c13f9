#pragma once

#include "Prelude.h"
#include "mechanics/bomb/CountdownPassenger.h"

namespace game {

/// A passenger with a bomb over its head. When the count reaches zero the bomb goes off and the level is lost, unless
/// the player pays to carry on; sending the passenger away takes the bomb off the board.
class PassengerBomb final : public CountdownPassenger, public IPassengerBombBehaviour {
public:
    void ExitGame(bool needDisable) override;
    void UndoBomb() override { RearmAfterUndo(); }
    void UndoTick() override { GiveBackOne(); }
    void DifuseBomb() override;

    /// After the player has paid to carry on: a plain, selectable passenger of its colour that no longer counts.
    void ChangeFromBombToDefaultPassenger();

private:
    int StartValue(const PassengerConfig& passengerConfig) const override;
    Ref<WorldLabel> BuildHolder(const Ref<Object>& holder) override;
    void OnCounted() override;
    void OnReachedZero() override;
    void ExplodeBomb();

    bool isExploding_ = false;
};

}  // namespace game

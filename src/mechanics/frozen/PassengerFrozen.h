#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger in a block of ice four layers thick. The ice sleeps, frosted, until the passenger first has a way out;
/// then it clears, and each tap that sends somebody while the passenger still has its way out cracks off a layer. The
/// ice is a stack of one slab per layer left, so it shows how many taps it still needs.
class PassengerFrozen final : public PassengerKind, public IPassengerFrozenBehaviour {
public:
    static constexpr int kMaxFreezeLevel = 4;

    void EnterGame(Ref<Passenger> passenger) override;
    void ExitGame(bool needDisable) override;
    void InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) override;
    /// Wakes the ice, and stays unavailable while any of it is left.
    void SetAsAvailable() override;

    bool IsFrozen() const override { return iceTimer_ > 0; }
    void ReduceIceTimer() override;
    void RenderActivatedFrozenState() override;
    void UndoFreeze() override;
    void DisableFreeze() override;

    /// Below zero once cracked further than needed.
    int IceTimer() const { return iceTimer_; }
    bool IsFrozenEnabled() const { return isFrozenEnabled_; }
    /// The layers that the block shows.
    int IceShown() const { return total_; }

private:
    // The block itself, which may show a layer fewer than the passenger has after an undo.
    void RenderDeactivated(int total);
    void RenderActivated();
    void Crack();
    void UndoCrack();
    void ResetFreeze();
    void ShowLayers(int layers, bool isAwake);

    int iceTimer_ = kMaxFreezeLevel;
    bool isFrozenEnabled_ = false;
    int total_ = 0;
    Ref<MeshRenderer> ice_;
    Tween shake_;
};

}  // namespace game

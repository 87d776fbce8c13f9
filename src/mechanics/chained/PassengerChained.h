#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger bound by two chains. Each time a neighbour leaves by a move one chain falls away; with both gone it is
/// a plain passenger. An undo puts back the chains that its move broke.
class PassengerChained final : public PassengerKind, public IPassengerChainedBehaviour {
public:
    static constexpr int kChains = 2;

    void EnterGame(Ref<Passenger> passenger) override;
    void ExitGame(bool needDisable) override;
    void InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) override;
    /// Chained, it stays unavailable whatever its path.
    void SetAsAvailable() override;
    /// Shows the state even when it is the current one, as a chain may have changed the figure.
    void SetMeshByState(PassengerMeshState state) override { ShowState(state); }

    void Unchain() override;
    void Chain() override;

    int ChainsLeft() const { return chainState_; }

protected:
    MeshPtr MeshFor(PassengerMeshState state) const override;

private:
    /// The chain that goes when `left` chains remain: the lower one first.
    Ref<Object>& ChainFor(int left) { return chains_.at(size_t(left)); }
    void PutBack(int chain);

    int chainState_ = kChains;
    std::array<Ref<Object>, kChains> chains_;
    std::array<Tween, kChains> falls_;
};

}  // namespace game

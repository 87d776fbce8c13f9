#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger wrapped in three rings of ivy. It cannot be sent until every ring has cracked; each move cracks one
/// ring of every entangled passenger that has a way out. Once free it behaves like a plain passenger.
class PassengerSpreadingIvy final : public PassengerKind, public IPassengerSpreadingIvyBehaviour {
public:
    static constexpr int kMaxFreezeLevel = 3;

    void ExitGame(bool needDisable) override;
    void InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) override;
    void SetAsAvailable() override;

    bool IsEntangled() const override { return ivyTimer_ > 0; }
    void ReduceIvyTimer() override;
    void RenderActivatedFrozenState() override { RenderActivatedEntangledState(); }
    void UndoEntangled() override;
    /// The pick booster tears the ivy off.
    void DisableEntangled() override;

    int IvyTimer() const { return ivyTimer_; }

private:
    // The rings: `total_` of them show, the rest wither away.
    void RenderDeactivated(int total);
    void RenderActivatedEntangledState();
    void Crack();
    void UndoCrack();
    void ResetEntangled();
    void UpdateIvyMesh();

    std::vector<Ref<MeshRenderer>> rings_;
    int total_ = 0;
    int ivyTimer_ = kMaxFreezeLevel;
    /// It has been shown in its active look, which it takes the first time that it could have been sent.
    bool isFrozenEnabled_ = false;
};

}  // namespace game

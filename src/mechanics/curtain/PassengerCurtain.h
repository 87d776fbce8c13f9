#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger behind a curtain that opens and closes with every move on the board. While it is drawn shut the
/// passenger cannot be sent; when the board would otherwise be stuck, every curtain opens for good.
class PassengerCurtain final : public PassengerKind, public IPassengerCurtainBehaviour {
public:
    void EnterGame(Ref<Passenger> passenger) override;
    void ExitGame(bool needDisable) override;
    /// Also when it comes round again, as in a glass tunnel, after which it still flips once per move.
    void InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) override;
    void StartMovingPath() override;
    void SetMeshByState(PassengerMeshState state) override { ShowState(state); }
    bool CanMove() const override { return PassengerKind::CanMove() && !isCurtained_; }

    bool IsCurtained() const override { return isCurtained_; }
    void DisableCurtains() override;

    CurtainState State() const { return curtainState_; }

private:
    void ChangeCurtainState(bool isUndo, PassengerMoveReason reason);
    void RenderCurtain(bool animate);
    void Unsubscribe();

    bool isCurtained_ = false;
    CurtainState curtainState_ = CurtainState::None;
    Ref<Object> cloak_;
    std::array<Ref<Object>, 2> drapes_;
    Tween draw_;
};

}  // namespace game

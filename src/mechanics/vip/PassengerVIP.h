#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A plain passenger of its colour in a crown and dark glasses, with sparkles about it. The bus that takes it on board
/// is marked, and tells the board when it leaves.
class PassengerVIP final : public PassengerKind {
public:
    void EnterGame(Ref<Passenger> passenger) override;
    void ExitGame(bool needDisable) override;

    const Ref<ParticleSystem>& Sparkle() const { return vipParticle_; }

private:
    Ref<ParticleSystem> vipParticle_;
};

}  // namespace game

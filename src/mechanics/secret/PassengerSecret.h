#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger who hides its colour under a dark, faceless figure with a question mark for as long as it cannot move.
/// The first time it can, it is revealed with a puff; afterwards it hides again whenever it is blocked.
class PassengerSecret final : public PassengerKind {
public:
    void EnterGame(Ref<Passenger> passenger) override;
    void SetAsAvailable() override;
    void SetAsNotAvailable() override;

    /// Until its first reveal.
    bool IsSecret() const { return isSecret_; }

protected:
    MeshPtr MeshFor(PassengerMeshState state) const override;

private:
    void Hide(bool hidden);

    bool isSecret_ = true;
    std::optional<bool> isHidden_;
    Ref<Object> questionMark_;
};

}  // namespace game

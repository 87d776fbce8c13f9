#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger who carries something to an obstacle of the board: it holds it up while it can be sent and has it
/// on its head while it cannot. Once sent, the thing is gone for good, even when an undo brings the passenger back.
class CarriedItemPassenger : public PassengerKind {
public:
    void InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) override;
    void SetAsAvailable() override;
    void SetAsNotAvailable() override;

    bool IsUnlocked() const { return isUnlocked_; }

protected:
    /// Builds the thing under `parent`, standing on its origin.
    virtual void BuildItem(const Ref<Object>& parent) = 0;

    const Ref<Object>& Item() const { return item_; }
    void SetItem(bool raised);
    /// It has left the passenger for its obstacle.
    void MarkUnlocked();

private:
    Ref<Object> item_;
    bool isUnlocked_ = false;
};

}  // namespace game

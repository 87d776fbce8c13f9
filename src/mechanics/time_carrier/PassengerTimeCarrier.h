#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger that carries extra time for the level's countdown over its head. It hands the time over when it first
/// sets off; dropped in any other way, the time is lost.
class PassengerTimeCarrier final : public PassengerKind {
public:
    void ExitGame(bool needDisable) override;
    void InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) override;
    void StartMovingPath() override;

    /// What flies to the countdown.
    const Ref<Object>& ItemHolder() const { return holder_; }

private:
    void CollectItem();
    void HideItem();

    Ref<Object> holder_;
    bool itemCollected_ = false;
};

}  // namespace game

#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger that wears a move counter over its head. While it can be sent, every other move on the board takes one
/// from the counter; what happens at zero is the subclass's. The counter keeps its value while the passenger is
/// greyed or walking, so that an undo can put it back as it was. It shows the count only while it counts.
class CountdownPassenger : public PassengerKind {
public:
    void ExitGame(bool needDisable) override;
    void InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) override;
    void StartMovingPath() override;
    void SetAsAvailable() override;
    void SetAsNotAvailable() override;
    void SitOnBus() override;

    int Counter() const { return counter_; }
    bool IsArmed() const { return isArmed_; }
    /// Still counting, as opposed to spent for good.
    bool IsCountdown() const { return isCountdown_; }

protected:
    /// The start value that the record gives; none at all when it is 0 or less.
    virtual int StartValue(const PassengerConfig& passengerConfig) const = 0;
    /// Builds what it wears under `holder`, and the label that shows the count.
    virtual Ref<WorldLabel> BuildHolder(const Ref<Object>& holder) = 0;
    virtual void OnCounted() {}
    virtual void OnReachedZero() = 0;

    /// The undo booster has brought this passenger back to its cell.
    void RearmAfterUndo();
    /// The undo booster has taken back somebody else's move.
    void GiveBackOne();
    /// The pick booster carries it off: the number goes at once, the rest when it sits down.
    void ClearLabel();
    /// Removes the counter for good; the passenger stays of its kind.
    void EndCountdown();
    const Ref<Object>& Holder() const { return holder_; }

private:
    void ChangeBombState(bool isUndo, PassengerMoveReason reason);
    void Arm();
    /// A greyed passenger keeps showing what it wears, without the count; one that walks off puts it away.
    void Disarm(bool hideHolder);

    Ref<Object> holder_;
    Ref<WorldLabel> label_;
    int counter_ = 0;
    int counterMax_ = 0;
    bool isCountdown_ = false;
    bool isArmed_ = false;
    bool isDebouncing_ = false;
    double activationTime_ = 0;
};

}  // namespace game

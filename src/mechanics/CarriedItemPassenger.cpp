/*
 * Keeps one item above a passenger's head and moves it between a carried and a raised pose as the
 * passenger's availability changes. The item is built on the first InitConfig and reused
 * afterwards. Once MarkUnlocked has run, SetItem keeps it hidden through every later change.
 */
#include "mechanics/CarriedItemPassenger.h"

#include "board/passengers/PassengerModel.h"

namespace game {
namespace {

constexpr Vec3 kCarriedPoint = figure::kHead + Vec3(0, figure::kHeadRadius, 0);
constexpr Vec3 kCarriedEuler{0, 0, 90};
constexpr Vec3 kRaisedPoint = figure::kHead + Vec3(0, figure::kHeadRadius + 0.25f, -0.1f);
constexpr Vec3 kRaisedEuler{0, 0, 15};
constexpr float kRaiseSeconds = 0.2f;

}  // namespace

void CarriedItemPassenger::InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) {
    // A passenger that comes back onto the grid is configured again, and what it has given stays given.
    if (!item_) {
        item_ = Object::Create("Carried", Accessories());
        BuildItem(item_);
    }
    SetItem(false);
    PassengerKind::InitConfig(passengerConfig, colors);
}

void CarriedItemPassenger::SetAsAvailable() {
    PassengerKind::SetAsAvailable();
    SetItem(true);
}

void CarriedItemPassenger::SetAsNotAvailable() {
    PassengerKind::SetAsNotAvailable();
    SetItem(false);
}

void CarriedItemPassenger::SetItem(bool raised) {
    item_->SetActive(!isUnlocked_);
    if (isUnlocked_) return;
    // Stops a move still under way, so that quick changes of availability do not leave two tweens
    // pulling the item to different poses.
    Tween::KillAll(item_);
    Tween::LocalMove(item_, raised ? kRaisedPoint : kCarriedPoint, kRaiseSeconds).Ease(Ease::OutBack);
    Tween::LocalRotate(item_, raised ? kRaisedEuler : kCarriedEuler, kRaiseSeconds);
}

void CarriedItemPassenger::MarkUnlocked() {
    isUnlocked_ = true;
    item_->SetActive(false);
}

}  // namespace game

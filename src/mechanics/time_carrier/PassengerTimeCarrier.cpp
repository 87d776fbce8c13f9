#include "mechanics/time_carrier/PassengerTimeCarrier.h"

#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/PassengerModel.h"
#include "core/hub/GamePlayActions.h"

namespace game {
namespace {

constexpr Vec3 kItemPoint = figure::kHead + Vec3(0, figure::kHeadRadius + 0.38f, 0);
constexpr float kEnterSeconds = 0.35f;
constexpr float kHideSeconds = 0.25f;
constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds = 0.7f;

/// An hourglass in a gold frame.
const MeshPtr& HourglassMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Paint(kit::kGold)
            .Cylinder({0, -0.3f, 0}, {0, -0.24f, 0}, 0.26f, 10)
            .Cylinder({0, 0.24f, 0}, {0, 0.3f, 0}, 0.26f, 10)
            .Cylinder({-0.2f, -0.24f, 0}, {-0.2f, 0.24f, 0}, 0.03f, 4)
            .Cylinder({0.2f, -0.24f, 0}, {0.2f, 0.24f, 0}, 0.03f, 4)
            .Paint(Color::Hex(0xCFF3FF))
            .Cone({0, -0.24f, 0}, {0, 0, 0}, 0.17f, 0.03f, 8)
            .Cone({0, 0, 0}, {0, 0.24f, 0}, 0.03f, 0.17f, 8)
            .Paint(Color::Hex(0xF2B640))
            .Cone({0, -0.24f, 0}, {0, -0.1f, 0}, 0.14f, 0.05f, 8)
            .Build();
    });
    return mesh.Get();
}

}  // namespace

void PassengerTimeCarrier::InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) {
    // A passenger that comes back onto the grid is configured again, and has no second item to give.
    if (holder_) return PassengerKind::InitConfig(passengerConfig, colors);
    itemCollected_ = false;
    holder_ = Object::Create("ExtraTime", Accessories());
    holder_->SetLocalPosition(kItemPoint);
    art::Piece(holder_, "Hourglass", HourglassMesh(), {.color = kWhite, .gloss = 0.6f, .glow = 0.2f});

    // It pops up, then floats for as long as it is carried; the floating is decoration and is not waited for.
    holder_->SetLocalScale(0);
    Tween::Scale(holder_, 1, kEnterSeconds).Ease(Ease::OutBack).OnComplete([holder = holder_] {
        Tween::LocalMoveY(holder, kItemPoint.y + kBobHeight, kBobSeconds)
            .Ease(Ease::InOutSine)
            .Loops(kForever, LoopType::Yoyo);
    });
    PassengerKind::InitConfig(passengerConfig, colors);
}

void PassengerTimeCarrier::ExitGame(bool needDisable) {
    // Dropped without the event: whoever replaces or removes the carrier has not earned the time.
    itemCollected_ = true;
    HideItem();
    PassengerKind::ExitGame(needDisable);
}

void PassengerTimeCarrier::StartMovingPath() {
    CollectItem();
    PassengerKind::StartMovingPath();
}

void PassengerTimeCarrier::CollectItem() {
    if (itemCollected_) return;
    itemCollected_ = true;
    Hub().OnCarriedTimePicked.Raise(holder_);
    Tween::KillAll(holder_);
    Pending(Tween::Scale(holder_, 0, kHideSeconds).Ease(Ease::InBack).OnComplete([this] { HideItem(); }));
}

void PassengerTimeCarrier::HideItem() {
    if (holder_) holder_->SetActive(false);
}

}  // namespace game

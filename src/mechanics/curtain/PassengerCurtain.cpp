/*
 * Hangs a pair of drapes in front of a passenger and flips them between shut and open as the hub
 * raises moves. EnterGame builds the booth and must run before InitConfig, which subscribes, takes
 * the starting state and renders at once. Changes then go through curtainState_ to RenderCurtain,
 * which places or tweens the drapes. It also derives isCurtained_, the flag that keeps the
 * passenger from moving, except in state None, when the booth is gone and the flag is left as it
 * was.
 */
#include "mechanics/curtain/PassengerCurtain.h"

#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"

namespace game {
namespace {

constexpr Color kVelvet = Color::Hex(0xB0264F);
constexpr Color kBrass = Color::Hex(0xE8B640);
constexpr float kDrawSeconds = 0.3f;
constexpr float kDrapeHeight = 1.55f;
constexpr float kDrapeWidth = 0.5f;
constexpr float kFront = -0.5f;
constexpr float kRailHeight = 1.72f;
/// Where each drape hangs, and how wide, when drawn shut and when pulled aside.
constexpr float kShutX = 0.25f;
// Shut, the drapes are 0.5 wide and centred on -0.25 and 0.25, so they meet at 0. Open, each is
// 0.3 wide about 0.62 and spans 0.47 to 0.77, just inside the rail's end at 0.8.
constexpr float kOpenX = 0.62f;
constexpr float kOpenWidth = 0.3f;

/// A pleated panel hanging from its top edge, its origin at the middle of that edge.
MeshPtr DrapeMesh() {
    static art::KeptModel mesh([] {
        constexpr int kPleats = 4;
        std::vector<Vec2> outline;
        for (int i = 0; i <= kPleats * 2; ++i) {
            outline.push_back({kDrapeWidth * (float(i) / (kPleats * 2) - 0.5f), (i % 2) * 0.07f});
        }
        for (int i = kPleats * 2; i >= 0; --i) {
            outline.push_back({kDrapeWidth * (float(i) / (kPleats * 2) - 0.5f), (i % 2) * 0.07f + 0.05f});
        }
        return art::MeshBuilder().Prism(outline, -kDrapeHeight, 0).Build();
    });
    return mesh.Get();
}

/// The rail and the posts that hold the drapes, which stay put.
MeshPtr RailMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Cylinder({-0.8f, kRailHeight, kFront}, {0.8f, kRailHeight, kFront}, 0.04f, 5)
            .Sphere({-0.82f, kRailHeight, kFront}, 0.07f, 5)
            .Sphere({0.82f, kRailHeight, kFront}, 0.07f, 5)
            .Build();
    });
    return mesh.Get();
}

}  // namespace

void PassengerCurtain::EnterGame(Ref<Passenger> passenger) {
    PassengerKind::EnterGame(passenger);
    cloak_ = Object::Create("Cloak", Surroundings());
    art::Piece(cloak_, "Rail", RailMesh(), {.color = kBrass, .gloss = 0.6f});
    for (size_t i = 0; i < drapes_.size(); ++i) {
        drapes_.at(i) = art::Piece(cloak_, "Drape", DrapeMesh(), {.color = kVelvet, .gloss = 0.1f})->SceneObject();
    }
}

void PassengerCurtain::ExitGame(bool needDisable) {
    // The hub's handlers and the tween's callback both point at this object, so they are let go
    // before the base class leaves the game.
    Unsubscribe();
    draw_.Kill();
    PassengerKind::ExitGame(needDisable);
}

void PassengerCurtain::InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) {
    // Once only, however often it is set up: two subscriptions would flip it twice per move, that is never.
    Hub().OnTickMovePassenger.AddOnce(this, &PassengerCurtain::ChangeCurtainState);
    Hub().OnForceOpenCurtains.AddOnce(this, &PassengerCurtain::DisableCurtains);
    curtainState_ = passengerConfig.curtainState;
    // RenderCurtain leaves the flag alone for None, so a passenger set up again without a curtain
    // would keep its earlier block if this were not set here.
    isCurtained_ = curtainState_ == CurtainState::Closed;
    RenderCurtain(false);
    PassengerKind::InitConfig(passengerConfig, colors);
}

void PassengerCurtain::StartMovingPath() {
    PassengerKind::StartMovingPath();
    // With None, later moves return early in ChangeCurtainState, so the booth stays away although
    // the subscriptions last until ExitGame.
    curtainState_ = CurtainState::None;
    RenderCurtain(false);
}

void PassengerCurtain::DisableCurtains() {
    isCurtained_ = false;
    curtainState_ = CurtainState::None;
    RenderCurtain(true);
}

// An undo needs no case of its own, because a second flip cancels the first: a move takes Closed
// to Open and its undo takes Open back to Closed.
void PassengerCurtain::ChangeCurtainState(bool /*isUndo*/, PassengerMoveReason reason) {
    if (reason == PassengerMoveReason::holding_hands && RemoteValues::cloakPassengerMoveReasonByTap()) return;
    if (curtainState_ == CurtainState::None) return;
    curtainState_ = curtainState_ == CurtainState::Closed ? CurtainState::Open : CurtainState::Closed;
    RenderCurtain(true);
}

void PassengerCurtain::RenderCurtain(bool animate) {
    if (curtainState_ != CurtainState::None) isCurtained_ = curtainState_ == CurtainState::Closed;
    draw_.Kill();
    // Gone for good: the drapes are pulled aside, then the whole booth goes.
    const bool isGone = curtainState_ == CurtainState::None;
    const bool isShut = curtainState_ == CurtainState::Closed;
    const float x = isShut ? kShutX : kOpenX;
    const Vec3 scale{isShut ? 1 : kOpenWidth / kDrapeWidth, 1, 1};
    if (!animate || !cloak_->IsActive()) {
        cloak_->SetActive(!isGone);
        for (int side = 0; side < 2; ++side) {
            drapes_.at(size_t(side))->SetLocalPosition({side ? x : -x, kRailHeight, kFront});
            drapes_.at(size_t(side))->SetLocalScale(scale);
        }
        return;
    }
    Tween sequence =
        Tween::Sequence(cloak_).Append(Tween::LocalMoveX(drapes_[0], -x, kDrawSeconds).Ease(Ease::OutQuad));
    sequence = sequence.Join(Tween::LocalMoveX(drapes_[1], x, kDrawSeconds).Ease(Ease::OutQuad));
    for (const Ref<Object>& drape : drapes_) sequence = sequence.Join(Tween::Scale(drape, scale, kDrawSeconds));
    // Appended after the joined tweens, so the drapes part for 0.3 seconds and only then does the
    // booth fold flat, in 0.15.
    if (isGone) sequence = sequence.Append(Tween::Scale(cloak_, Vec3(1, 0, 1), kDrawSeconds / 2));
    draw_ = Pending(sequence.OnComplete([this, isGone] {
        if (!isGone) return;
        cloak_->SetActive(false);
        // The fold left the height at zero; it is restored while hidden so that a later InitConfig
        // can show the booth again.
        cloak_->SetLocalScale(Vec3(1));
    }));
}

void PassengerCurtain::Unsubscribe() {
    Hub().OnTickMovePassenger.Remove(this, &PassengerCurtain::ChangeCurtainState);
    Hub().OnForceOpenCurtains.Remove(this, &PassengerCurtain::DisableCurtains);
}

}  // namespace game

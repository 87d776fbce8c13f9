#include "mechanics/chained/PassengerChained.h"

#include "art/Models.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerEffects.h"
#include "board/passengers/PassengerModel.h"

namespace game {
namespace {

constexpr Color kSteel = Color::Hex(0x8E97AE);
constexpr Color kLockColor = Color::Hex(0xE0A526);
constexpr float kFallSeconds = 0.35f;
constexpr int kLinks = 10;
/// Where each chain wraps round the figure, from the bottom.
constexpr std::array kChainHeights{0.3f, 0.62f};

/// Arms pressed to the body by the chains, eyes open and waiting.
MeshPtr BoundFigureMesh() {
    static const MeshPtr mesh =
        figure::Build({.leftHand = {-0.34f, 0.3f, -0.1f}, .rightHand = {0.34f, 0.3f, -0.1f}, .slump = 0.05f});
    return mesh;
}

/// A ring of links round the figure, their faces turned alternately, with a padlock on the lower one.
MeshPtr ChainMesh(bool withLock) {
    art::MeshBuilder builder;
    builder.Paint(kSteel);
    for (int i = 0; i < kLinks; ++i) {
        const float angle = 2 * kPi * float(i) / kLinks;
        const Vec3 at{0.41f * std::sin(angle), 0, -0.41f * std::cos(angle)};
        builder.Place(at, {i % 2 ? 0.f : 90.f, glm::degrees(-angle) + 90, 0})
            .RoundedBox(Vec3(0), {0.2f, 0.05f, 0.1f}, 0.025f, 1);
    }
    if (withLock) {
        builder.Place({0, -0.08f, -0.46f}).Paint(kLockColor).RoundedBox(Vec3(0), {0.24f, 0.2f, 0.08f}, 0.04f, 1);
        builder.Place({0, 0.04f, -0.46f}, {90, 0, 0}).Paint(kSteel).Torus(Vec3(0), 0.07f, 0.025f, 8, 4);
    }
    return builder.Build();
}

}  // namespace

void PassengerChained::EnterGame(Ref<Passenger> passenger) {
    PassengerKind::EnterGame(passenger);
    static const std::array<MeshPtr, kChains> meshes{ChainMesh(true), ChainMesh(false)};
    for (int i = 0; i < kChains; ++i) {
        chains_.at(size_t(i)) = art::Piece(Accessories(), "Chain", meshes.at(size_t(i)),
                                           {.color = kWhite, .gloss = 0.6f}, {0, kChainHeights.at(size_t(i)), 0})
                                    ->SceneObject();
    }
}

void PassengerChained::ExitGame(bool needDisable) {
    for (Tween& fall : falls_) fall.Kill();
    PassengerKind::ExitGame(needDisable);
}

void PassengerChained::InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) {
    chainState_ = kChains;
    for (int i = 0; i < kChains; ++i) PutBack(i);
    PassengerKind::InitConfig(passengerConfig, colors);
}

void PassengerChained::SetAsAvailable() {
    if (chainState_ > 0) return SetAsNotAvailable();
    PassengerKind::SetAsAvailable();
}

void PassengerChained::Unchain() {
    if (chainState_ == 0) return;
    const int chain = --chainState_;
    const Ref<Object> falling = ChainFor(chain);
    effects::PlayAndReturnParticle(effects::kChainRelease, GetPassenger());
    falls_.at(size_t(chain)).Kill();
    falls_.at(size_t(chain)) = Pending(Tween::Sequence(falling)
                                           .Append(Tween::LocalMoveY(falling, -0.1f, kFallSeconds).Ease(Ease::InQuad))
                                           .Join(Tween::Scale(falling, 1.4f, kFallSeconds))
                                           .OnComplete([falling] { falling->SetActive(false); }));
    if (chainState_ == 0) SetAsAvailable();
}

void PassengerChained::Chain() {
    if (chainState_ == kChains) return;
    PutBack(chainState_++);
}

MeshPtr PassengerChained::MeshFor(PassengerMeshState state) const {
    if (state == PassengerMeshState::Idle_Not_Available && chainState_ > 0) return BoundFigureMesh();
    return PassengerKind::MeshFor(state);
}

void PassengerChained::PutBack(int chain) {
    falls_.at(size_t(chain)).Kill();
    const Ref<Object> object = ChainFor(chain);
    object->SetLocalPosition({0, kChainHeights.at(size_t(chain)), 0});
    object->SetLocalScale(Vec3(1));
    object->SetActive(true);
}

}  // namespace game

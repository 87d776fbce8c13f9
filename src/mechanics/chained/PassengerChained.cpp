#include "mechanics/chained/PassengerChained.h"

#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerEffects.h"
#include "board/passengers/PassengerModel.h"

namespace game {
namespace {

constexpr Color kSteel = Color::Hex(0x6F7890);
constexpr Color kLockColor = Color::Hex(0xE0A526);
constexpr float kFallSeconds = 0.35f;
constexpr int kLinks = 12;
/// Where each chain wraps round the figure: the locked one high, where the row in front does not hide it.
constexpr std::array kChainHeights{0.64f, 0.34f};

/// Arms pressed to the body by the chains, and dozing like every passenger that cannot go.
MeshPtr BoundFigureMesh() {
    static art::KeptModel mesh([] {
        return figure::Build({.leftHand = {-0.34f, 0.3f, -0.1f},
                              .rightHand = {0.34f, 0.3f, -0.1f},
                              .eyes = Eyes::Shut,
                              .slump = figure::kDozingSlump});
    });
    return mesh.Get();
}

/// A ring of links round the figure, lying flat and standing on edge in turn, with a padlock on the one that holds out
/// longest.
MeshPtr ChainMesh(bool withLock) {
    constexpr float kRadius = 0.42f;
    art::MeshBuilder builder;
    builder.Paint(kSteel);
    for (int i = 0; i < kLinks; ++i) {
        const float angle = 2 * kPi * float(i) / kLinks;
        const bool isFlat = i % 2 == 0;
        // Plain boxes: a chained passenger wears two dozen links, and every triangle counts on a full board.
        builder.Place({kRadius * std::sin(angle), 0, -kRadius * std::cos(angle)}, {0, glm::degrees(-angle), 0})
            .Box(Vec3(0), isFlat ? Vec3(0.21f, 0.05f, 0.1f) : Vec3(0.21f, 0.11f, 0.045f));
    }
    if (withLock) {
        builder.Place({0, -0.1f, -0.5f}).Paint(kLockColor).RoundedBox(Vec3(0), {0.28f, 0.24f, 0.09f}, 0.05f, 1);
        builder.Place({0, 0.04f, -0.5f}, {90, 0, 0}).Paint(kSteel).Torus(Vec3(0), 0.085f, 0.03f, 8, 4);
    }
    return builder.Build();
}

}  // namespace

void PassengerChained::EnterGame(Ref<Passenger> passenger) {
    PassengerKind::EnterGame(passenger);
    static art::KeptModels<int> meshes([](int chain) { return ChainMesh(chain == 0); });
    for (int i = 0; i < kChains; ++i) {
        chains_.at(size_t(i)) = art::Piece(Accessories(), "Chain", meshes.Get(i), {.color = kWhite, .gloss = 0.6f},
                                           {0, kChainHeights.at(size_t(i)), 0})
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

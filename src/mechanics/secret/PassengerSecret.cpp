/*
 * Swaps a passenger's look between a disguise and its real colour as it becomes blocked or free.
 * Both availability calls go through Hide, which changes the paint and the question mark together,
 * while MeshFor picks the faceless figure for the blocked idle state. EnterGame has to create the
 * mark before Hide is called, because Hide switches it on and off.
 */
#include "mechanics/secret/PassengerSecret.h"

#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerEffects.h"
#include "board/passengers/PassengerModel.h"
#include "board/passengers/PassengerVisuals.h"

namespace game {
namespace {

/// Dark enough to say nothing of the colour underneath, light enough to stand out from the ground.
constexpr Color kHiddenPaint = Color::Hex(0x3A3F5C);
constexpr Color kMarkColor = Color::Hex(0xFFE45C);
constexpr Vec3 kMarkCenter = figure::kHead + Vec3(0, 0.78f, 0);

MeshPtr HiddenFigureMesh() {
    static art::KeptModel mesh([] { return figure::Build({.eyes = Eyes::None, .slump = figure::kDozingSlump}); });
    return mesh.Get();
}

/// A hook over a dot, floating above the head.
MeshPtr QuestionMarkMesh() {
    // The angle falls from 1.1 pi (198 degrees) at i = 0 to -0.35 pi (-63 degrees) at i = 7, so
    // the hook starts on the left, passes over the top and curls back under on the right.
    static art::KeptModel mesh([] {
        std::vector<Vec3> hook;
        for (int i = 0; i <= 7; ++i) {
            const float angle = kPi * (1.1f - 1.45f * float(i) / 7);
            hook.push_back(kMarkCenter + Vec3(0.17f * std::cos(angle), 0.12f + 0.17f * std::sin(angle), 0));
        }
        hook.push_back(kMarkCenter + Vec3(0, -0.12f, 0));
        return art::MeshBuilder().Tube(hook, 0.065f, 5).Sphere(kMarkCenter + Vec3(0, -0.3f, 0), 0.075f, 6).Build();
    });
    return mesh.Get();
}

const PoolTemplate kReveal{"SecretReveal", [](Ref<Object> parent) {
                               return art::Particles(parent, "SecretReveal", art::Speck::Puff,
                                                     {.burst = 10,
                                                      .speed = {2, 3.5f},
                                                      .size = {0.4f, 0.7f},
                                                      .spread = 180,
                                                      .drag = 4,
                                                      .colors = {kHiddenPaint, Color::Hex(0x6A7090)}});
                           }};

}  // namespace

void PassengerSecret::EnterGame(Ref<Passenger> passenger) {
    PassengerKind::EnterGame(passenger);
    questionMark_ = art::Piece(Accessories(), "QuestionMark", QuestionMarkMesh(), {.color = kMarkColor, .glow = 0.6f})
                        ->SceneObject();
    Hide(true);
}

void PassengerSecret::SetAsAvailable() {
    Hide(false);
    PassengerKind::SetAsAvailable();
    // The flag is cleared as it is read, so the puff plays on the first release only; later ones
    // just drop the disguise.
    if (std::exchange(isSecret_, false)) effects::PlayAndReturnParticle(kReveal, GetPassenger());
}

void PassengerSecret::SetAsNotAvailable() {
    Hide(true);
    PassengerKind::SetAsNotAvailable();
}

MeshPtr PassengerSecret::MeshFor(PassengerMeshState state) const {
    return state == PassengerMeshState::Idle_Not_Available ? HiddenFigureMesh() : PassengerKind::MeshFor(state);
}

// An empty isHidden_ equals neither true nor false, so the first request is carried out whichever
// way it goes.
void PassengerSecret::Hide(bool hidden) {
    // Every availability pass asks again, and repainting rebuilds the colour's symbol.
    if (std::exchange(isHidden_, hidden) == hidden) return;
    Visuals().SetDisguise(hidden ? std::optional(kHiddenPaint) : std::nullopt);
    questionMark_->SetActive(hidden);
}

}  // namespace game

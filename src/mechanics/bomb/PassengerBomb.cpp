/*
 * Gives the countdown passenger its bomb: the model, the ticking sound and the explosion at zero.
 * At zero it raises the hub's event and lights a short fuse, after which the blast plays and the
 * figure is hidden while the passenger keeps its cell. From there either ExitGame or
 * ChangeFromBombToDefaultPassenger makes the figure visible again.
 */
#include "mechanics/bomb/PassengerBomb.h"

#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerEffects.h"
#include "board/passengers/PassengerVisuals.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kFuseSeconds = 0.5f;
constexpr Color kShell = Color::Hex(0x2B2F45);

const PoolTemplate kBlast{"BombBlast", [](Ref<Object> parent) {
                              return art::Particles(
                                  parent, "BombBlast", art::Speck::Puff,
                                  {.burst = 24,
                                   .speed = {4, 8},
                                   .size = {0.5f, 0.9f},
                                   .spread = 180,
                                   .drag = 5,
                                   .colors = {Color::Hex(0xFFB020), Color::Hex(0xFF5A2A), Color::Hex(0x5A5F78)}});
                          }};

const MeshPtr& BombMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Paint(kShell)
            .Sphere(Vec3(0), 0.34f, 10)
            .Paint(Color::Hex(0x4A5070))
            .Cylinder({0, 0.28f, 0}, {0, 0.4f, 0}, 0.1f, 8)
            .Paint(Color::Hex(0xC9A66B))
            .Tube({{0, 0.4f, 0}, {0.06f, 0.5f, 0}, {0.14f, 0.54f, 0}}, 0.03f, 4)
            .Paint(Color::Hex(0xFFC93C))
            .Sphere({0.16f, 0.56f, 0}, 0.07f, 5)
            .Build();
    });
    return mesh.Get();
}

}  // namespace

int PassengerBomb::StartValue(const PassengerConfig& passengerConfig) const {
    return passengerConfig.bombTimer;
}

// The shell has a radius of 0.34 around the holder's origin, so a sign at z -0.36 stands 0.02 in
// front of it.
Ref<WorldLabel> PassengerBomb::BuildHolder(const Ref<Object>& holder) {
    art::Piece(holder, "Bomb", BombMesh(), {.color = kWhite, .gloss = 0.6f});
    // In front of the shell, so that the number reads against it.
    return art::Sign(holder, "", 0.5f, {0, 0, -0.36f});
}

void PassengerBomb::OnCounted() {
    Service<ISoundAPI>()->PlaySFX(SoundType::BombTick);
}

void PassengerBomb::OnReachedZero() {
    // Raised as the fuse starts, half a second before the figure disappears.
    Hub().OnBombExplode.Raise(this);
    ExplodeBomb();
    Service<ISoundAPI>()->PlaySFX(SoundType::BombHit);
}

void PassengerBomb::ExplodeBomb() {
    ClearLabel();
    isExploding_ = true;
    Tween::Scale(Holder(), 1.5f, kFuseSeconds).Ease(Ease::InBack);
    // The tween belongs to this object, which is what lets ChangeFromBombToDefaultPassenger cancel
    // a burning fuse.
    Pending(Tween::After(this, kFuseSeconds, [this] {
        effects::PlayAndReturnParticle(kBlast, GetPassenger()->SceneObject());
        // The passenger vanishes in the blast, and stays on its cell unseen.
        Visuals().figure->SetActive(false);
        isExploding_ = false;
    }));
}

void PassengerBomb::ExitGame(bool needDisable) {
    // Undoes the hiding done by the blast, so the figure is not left inactive after the passenger
    // has gone.
    Visuals().figure->SetActive(true);
    CountdownPassenger::ExitGame(needDisable);
}

// Empties the number without ending the countdown; the bomb itself stays visible until something
// such as SitOnBus puts the holder away.
void PassengerBomb::DifuseBomb() {
    ClearLabel();
    effects::PlayAndReturnParticle(effects::kRelease, GetPassenger()->SceneObject());
}

void PassengerBomb::ChangeFromBombToDefaultPassenger() {
    // Has to come before SetAsAvailable, which would otherwise arm the counter again.
    EndCountdown();
    isExploding_ = false;
    // Drops a fuse that is still burning, which would hide the figure again after it is shown
    // below.
    Tween::KillAll(this);
    Visuals().figure->SetActive(true);
    SetAsAvailable();
}

}  // namespace game

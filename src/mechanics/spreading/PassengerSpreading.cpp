/*
 * Turns a finished countdown into ivy on the passengers of one colour. The countdown base class
 * gets its start value and its seed with a label from here, and OnReachedZero starts the burst.
 * The spread itself runs after a short delay: it walks the slots holding that colour, filters them
 * through CheckCharacter and changes the kind of those that pass.
 */
#include "mechanics/spreading/PassengerSpreading.h"

#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerEffects.h"
#include "board/slots/Slot.h"
#include "core/feedback/ISoundAPI.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/spreading/IvyLook.h"

namespace game {
namespace {

constexpr float kSpreadSeconds = 0.3f;

const MeshPtr& SeedMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Paint(Color::Hex(0x8A5A2B))
            .Cone({0, -0.3f, 0}, {0, 0, 0}, 0.2f, 0.3f, 10)
            .Paint(Color::Hex(0x5E3A1A))
            .Cylinder({0, -0.02f, 0}, {0, 0.04f, 0}, 0.32f, 10)
            .Paint(ivy::kLeaf)
            .Ellipsoid({-0.14f, 0.14f, 0}, {0.16f, 0.08f, 0.1f}, 6)
            .Ellipsoid({0.14f, 0.16f, 0}, {0.16f, 0.08f, 0.1f}, 6)
            .Ellipsoid({0, 0.26f, 0.02f}, {0.08f, 0.14f, 0.08f}, 6)
            .Build();
    });
    return mesh.Get();
}

// A frozen passenger counts only once thawed, a secret or chained one only while it can move.
// Kinds that are not listed are refused, among them SpreadingIvy, so ivy already in place is not
// started afresh.
bool IsEligibleKind(const Passenger& passenger) {
    switch (passenger.Type()) {
        // A reserved passenger keeps its reserved seat under the ivy.
        case PassengerType::Normal:
        case PassengerType::Reserved:
        case PassengerType::Spreading: return true;
        case PassengerType::Frozen: return !passenger.IsFrozen();
        case PassengerType::Secret:
        case PassengerType::Chained: return passenger.CanMove();
        default: return false;
    }
}

bool IsInsideConveyor(const Level& level, const Ref<Passenger>& passenger) {
    return std::ranges::any_of(level.GetAllConveyorSlotsWithCharacterInTop(),
                               [&](const Ref<Slot>& slot) { return slot->characterInTop == passenger; });
}

}  // namespace

// Static, because the delayed spread still calls it after the component that started the spread
// may be gone. The passenger must not be null.
bool PassengerSpreading::CheckCharacter(const Level& level, const Ref<Passenger>& passenger) {
    const bool isShut =
        std::ranges::any_of(level.ObstaclesOf(ObstacleKind::LockedArea),
                            [&](const Ref<Obstacle>& area) { return area->IsHoldingClosed(passenger); });
    return IsEligibleKind(*passenger) && !passenger->isItStucked && !isShut && !IsInsideConveyor(level, passenger);
}

int PassengerSpreading::StartValue(const PassengerConfig& passengerConfig) const {
    return passengerConfig.spreadingTimer;
}

Ref<WorldLabel> PassengerSpreading::BuildHolder(const Ref<Object>& holder) {
    art::Piece(holder, "Seed", SeedMesh(), {.color = kWhite, .gloss = 0.3f});
    return art::Sign(holder, "", 0.5f, {0, -0.14f, -0.34f});
}

void PassengerSpreading::OnReachedZero() {
    Service<ISoundAPI>()->PlaySFX(SoundType::IvySpread);
    ExplodeBomb();
}

void PassengerSpreading::ExplodeBomb() {
    ClearLabel();
    effects::PlayAndReturnParticle(ivy::kLeafBurst, GetPassenger()->SceneObject(), ivy::kLeaf);
    Holder()->SetActive(false);

    // The callback captures the passenger and not this component, and looks the level up when it
    // fires. The colour is also read then, not when the seed bursts.
    Pending(Tween::After(this, kSpreadSeconds, [passenger = GetPassenger()] {
        const Ref<GameplayManager> gameplay = Service<GameplayManager>();
        const Ref<Level> level = gameplay->level;
        // The spreading passenger is among them and may change its kind, which ends this component.
        for (const Ref<Slot>& slot : level->GetSlotsWithCharacterInTop(passenger->ColorType())) {
            const Ref<Passenger> reached = slot->characterInTop;
            if (CheckCharacter(*level, reached)) reached->ChangePassengerType(PassengerType::SpreadingIvy);
        }
        // Asked once after the loop, when all the new ivy is in place, since entangling passengers
        // can take away the moves that were left.
        gameplay->CheckGameStuckAfterSpread();
    }));
}

}  // namespace game

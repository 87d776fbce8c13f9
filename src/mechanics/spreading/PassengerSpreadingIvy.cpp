/*
 * Keeps a passenger from being sent until its ivy count reaches zero, and draws the rings that
 * remain. ivyTimer_ is the rule and may go below zero; total_ is the number of rings shown and
 * follows it down to zero only. Cracks and undos change the timer first, then the rings through
 * UpdateIvyMesh. SetAsAvailable reads the timer to decide whether the passenger really becomes
 * available.
 */
#include "mechanics/spreading/PassengerSpreadingIvy.h"

#include "art/Models.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerEffects.h"
#include "core/feedback/ISoundAPI.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/spreading/IvyLook.h"

namespace game {
namespace {

constexpr float kWitherSeconds = 0.3f;
constexpr float kIvyBreakVolume = 0.5f;

}  // namespace

void PassengerSpreadingIvy::InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) {
    // A passenger that comes back onto the grid is configured again, and keeps what is left of its ivy.
    if (!rings_.empty()) return PassengerKind::InitConfig(passengerConfig, colors);
    for (int level = 0; level < kMaxFreezeLevel; ++level) {
        rings_.push_back(art::Piece(Accessories(), "Ivy", ivy::RingMesh(level), {.color = ivy::kDormantLeaf}));
    }
    ivyTimer_ = kMaxFreezeLevel;
    isFrozenEnabled_ = false;
    PassengerKind::InitConfig(passengerConfig, colors);
    RenderDeactivated(kMaxFreezeLevel);
}

void PassengerSpreadingIvy::ExitGame(bool needDisable) {
    ResetEntangled();
    PassengerKind::ExitGame(needDisable);
}

// The first call wakes the ivy from its dormant look. While rings are left, the request is turned
// into its opposite, so the base class does not see the passenger as available.
void PassengerSpreadingIvy::SetAsAvailable() {
    if (!isFrozenEnabled_) {
        isFrozenEnabled_ = true;
        RenderActivatedEntangledState();
    }
    if (ivyTimer_ > 0) return SetAsNotAvailable();
    PassengerKind::SetAsAvailable();
}

void PassengerSpreadingIvy::ReduceIvyTimer() {
    // It may fall below zero, unseen, when a freed passenger is cracked again.
    if (--ivyTimer_ < 0) return;
    Crack();
    Service<ISoundAPI>()->PlaySFX(SoundType::IvyBreak, kIvyBreakVolume);
}

void PassengerSpreadingIvy::UndoEntangled() {
    if (ivyTimer_ == kMaxFreezeLevel) {
        ResetEntangled();
        RenderDeactivated(kMaxFreezeLevel);
        isFrozenEnabled_ = false;
        return;
    }
    // Mirrors the drop below zero: a timer at -1 returns to 0 with no ring restored, and the next
    // undo takes it to 1 and brings back the lowest ring.
    if (++ivyTimer_ <= 0) return;
    UndoCrack();
    ivyTimer_ == kMaxFreezeLevel ? RenderDeactivated(kMaxFreezeLevel) : RenderActivatedEntangledState();
}

// With three rings left this plays three cracks and sounds in a row, then hides the rings at once
// without waiting for them to wither.
void PassengerSpreadingIvy::DisableEntangled() {
    while (ivyTimer_ > 0) ReduceIvyTimer();
    ResetEntangled();
}

void PassengerSpreadingIvy::RenderDeactivated(int total) {
    total_ = total;
    for (const Ref<MeshRenderer>& ring : rings_) ring->color = ivy::kDormantLeaf;
    UpdateIvyMesh();
}

void PassengerSpreadingIvy::RenderActivatedEntangledState() {
    UpdateIvyMesh();
    for (const Ref<MeshRenderer>& ring : rings_) ring->color = ivy::kLeaf;
    effects::PlayAndReturnParticle(ivy::kLeafBurst, GetPassenger()->SceneObject(), ivy::kLeaf);
}

void PassengerSpreadingIvy::Crack() {
    if (--total_ < 0) return;
    UpdateIvyMesh();
    effects::PlayAndReturnParticle(ivy::kLeafBurst, GetPassenger()->SceneObject(), ivy::kLeaf);
}

void PassengerSpreadingIvy::UndoCrack() {
    if (++total_ < 0) return;
    UpdateIvyMesh();
}

void PassengerSpreadingIvy::ResetEntangled() {
    for (const Ref<MeshRenderer>& ring : rings_) ring->SetActive(false);
}

void PassengerSpreadingIvy::UpdateIvyMesh() {
    // The top ring goes first, so that the figure seems to shake itself free.
    for (int level = 0; level < int(rings_.size()); ++level) {
        const Ref<Object> ring = rings_[size_t(level)]->SceneObject();
        // Stops a wither still under way, whose completion would otherwise switch off a ring that
        // an undo has just brought back.
        Tween::KillAll(ring);
        // With total_ at 2, ring 2 withers while rings 0 and 1 stay or grow back. A ring already
        // switched off is left alone.
        if (level >= total_) {
            if (ring->IsActiveSelf()) {
                Pending(Tween::Scale(ring, 0, kWitherSeconds).Ease(Ease::InBack).OnComplete([ring] {
                    ring->SetActive(false);
                }));
            }
        } else {
            ring->SetActive(true);
            Tween::Scale(ring, 1, kWitherSeconds).Ease(Ease::OutBack);
        }
    }
}

}  // namespace game

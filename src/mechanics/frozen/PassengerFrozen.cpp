/*
 * Keeps a passenger unavailable until its ice has been cracked away, and draws the layers left.
 * Two counts run side by side: iceTimer_ decides availability and may go below zero, while total_
 * is the number of slabs drawn. InitConfig sets both to four with the ice asleep, the first
 * SetAsAvailable wakes it, ReduceIceTimer lowers both through Crack, and UndoFreeze walks the same
 * steps back. Whatever is drawn goes through ShowLayers.
 */
#include "mechanics/frozen/PassengerFrozen.h"

#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerEffects.h"
#include "core/feedback/ISoundAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

/// Frosted and sleepy, then clear and bright once it starts to count.
constexpr Color kDormantIce = Color::Hex(0xDDF1FF, 0.86f);
constexpr Color kAwakeIce = Color::Hex(0x8FE3FF, 0.5f);
constexpr float kCrackVolume = 0.5f;
constexpr float kShakeSeconds = 0.3f;

/// One slab of ice for each layer left, stacked with a gap between them so that they can be counted: four reach over
/// the head, one covers the feet.
MeshPtr IceMesh(int layers) {
    constexpr float kSlab = 0.4f;
    constexpr float kGap = 0.09f;
    art::MeshBuilder builder;
    float bottom = 0.02f;
    for (int layer = 0; layer < layers; ++layer) {
        const float width = 1.1f - 0.04f * float(layer);
        builder.RoundedBox({0, bottom + kSlab / 2, 0}, {width, kSlab, width - 0.04f}, 0.1f, 1);
        bottom += kSlab + kGap;
    }
    // The loop adds a gap after the last slab too, which is taken off again here. Four layers
    // leave bottom at 1.98, so the top is 1.89; one layer ends at 0.42.
    const float top = bottom - kGap;
    for (const auto& [x, z, tall] : {std::tuple{-0.28f, -0.22f, 0.3f}, {0.24f, -0.26f, 0.22f}, {0.1f, 0.28f, 0.26f}}) {
        builder.Cone({x, top - 0.02f, z}, {x, top + tall, z}, 0.12f, 0, 5);
    }
    return builder.Build();
}

const MeshPtr& IceMeshFor(int layers) {
    static art::KeptModels<int> byLayers(IceMesh);
    return byLayers.Get(std::clamp(layers, 1, PassengerFrozen::kMaxFreezeLevel));
}

}  // namespace

void PassengerFrozen::EnterGame(Ref<Passenger> passenger) {
    PassengerKind::EnterGame(passenger);
    ice_ = art::Piece(Surroundings(), "Ice", IceMeshFor(kMaxFreezeLevel),
                      {.color = kDormantIce, .surface = Surface::Glass, .gloss = 0.8f});
}

void PassengerFrozen::ExitGame(bool needDisable) {
    ResetFreeze();
    PassengerKind::ExitGame(needDisable);
}

void PassengerFrozen::InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) {
    iceTimer_ = kMaxFreezeLevel;
    isFrozenEnabled_ = false;
    PassengerKind::InitConfig(passengerConfig, colors);
    RenderDeactivated(kMaxFreezeLevel);
}

void PassengerFrozen::SetAsAvailable() {
    // The exchange is true only for the first call since the ice last slept, so the waking effect
    // is not repeated each time a way out is found.
    if (!std::exchange(isFrozenEnabled_, true)) RenderActivated();
    if (iceTimer_ > 0) return SetAsNotAvailable();
    PassengerKind::SetAsAvailable();
}

void PassengerFrozen::ReduceIceTimer() {
    // Cracks past the last layer are still counted, so that each has an undo to match: 0 goes to
    // -1 in silence, one undo brings it to 0 and the next restores a layer.
    if (--iceTimer_ < 0) return;
    Crack();
    Service<ISoundAPI>()->PlaySFX(SoundType::IceCrack, kCrackVolume);
}

void PassengerFrozen::RenderActivatedFrozenState() {
    RenderActivated();
}

void PassengerFrozen::UndoFreeze() {
    // With no layer cracked, the step to take back is the waking itself.
    if (iceTimer_ == kMaxFreezeLevel) {
        ResetFreeze();
        RenderDeactivated(iceTimer_);
        isFrozenEnabled_ = false;
        return;
    }
    if (++iceTimer_ <= 0) return;
    UndoCrack();
    iceTimer_ == kMaxFreezeLevel ? RenderDeactivated(kMaxFreezeLevel) : RenderActivated();
}

void PassengerFrozen::DisableFreeze() {
    while (iceTimer_ > 0) ReduceIceTimer();
    // Stops the melt that the last crack has just begun and hides the block at once.
    ResetFreeze();
}

void PassengerFrozen::RenderDeactivated(int total) {
    total_ = total;
    ShowLayers(total_, false);
}

void PassengerFrozen::RenderActivated() {
    ShowLayers(total_, true);
    effects::PlayAndReturnParticle(effects::kIceRelease, GetPassenger(), kAwakeIce.WithAlpha(1));
}

void PassengerFrozen::Crack() {
    if (--total_ < 0) return;
    effects::PlayAndReturnParticle(effects::kIceRelease, GetPassenger());
    shake_.Kill();
    if (total_ > 0) {
        ShowLayers(total_, true);
        shake_ = Pending(Tween::PunchScale(ice_, Vec3(0.12f, -0.08f, 0.12f), kShakeSeconds));
        return;
    }
    // The last layer melts away rather than vanishing.
    shake_ = Pending(Tween::Scale(ice_, Vec3(1.15f, 0.02f, 1.15f), kShakeSeconds).Ease(Ease::InBack).OnComplete([this] {
        ShowLayers(0, false);
    }));
}

// Draws the old count before raising it; the render that follows in UndoFreeze draws the new one.
// From two layers it shows min(3, 1) + 1 = 2, total_ becomes 3, and RenderActivated then shows 3.
void PassengerFrozen::UndoCrack() {
    if (total_ >= 0) ShowLayers(std::min(kMaxFreezeLevel - 1, total_ - 1) + 1, true);
    ++total_;
}

void PassengerFrozen::ResetFreeze() {
    shake_.Kill();
    if (ice_) ShowLayers(0, false);
}

void PassengerFrozen::ShowLayers(int layers, bool isAwake) {
    if (!ice_) return;
    ice_->SetActive(layers > 0);
    // A stopped punch or a finished melt leaves the block out of shape, so the scale is reset even
    // when it is about to stay hidden.
    ice_->SceneObject()->SetLocalScale(Vec3(1));
    if (layers <= 0) return;
    ice_->mesh = IceMeshFor(layers);
    ice_->color = isAwake ? kAwakeIce : kDormantIce;
}

}  // namespace game

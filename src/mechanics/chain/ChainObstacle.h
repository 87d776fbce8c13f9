#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"

namespace game {

/// A chain across a straight line of cells, which nobody may walk over until the key of its colour has opened its
/// padlock.
class ChainObstacle : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Chain;
    ChainObstacle() : Obstacle(kKind) {}

    void InitConfig(Ref<Level> level) override;
    void RemoveBlockedSlots() override;
    /// Flies a key from that point into the padlock, which then opens.
    void ReceiveKey(Vec3 from);
    /// Opens the padlock, and a moment later the chain falls apart. A chain already broken breaks again, harmlessly.
    void BreakChain();

    const ChainObstacleData& Data() const { return cellConfig->ChainObstacleData; }
    const std::vector<Ref<Slot>>& BlockedSlots() const { return blockedSlots_; }
    bool IsBroken() const { return isBroken_; }

    // The model's parts, set by its template.
    Ref<Object> links;
    Ref<Object> padlock;
    Ref<Object> shackle;
    Ref<MeshRenderer> padlockBody;
    Ref<ParticleSystem> shards;

private:
    void LayLinks();

    Ref<Level> level_;
    std::vector<Ref<Slot>> blockedSlots_;
    bool isBroken_ = false;
};

/// The paint of a chain's padlock and of the keys that open it.
Color ChainColor(ChainObstacleColor color);
/// A key, upright, with its bow on top; painted by its renderer.
const MeshPtr& KeyMesh();

Ref<ChainObstacle> BuildChainObstacle(const Target& parent);
/// The kind's descriptor, in the game's own list.
ObstacleModule ChainObstacleModule();

}  // namespace game

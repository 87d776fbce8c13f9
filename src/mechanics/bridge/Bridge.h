#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"

namespace game {

/// A bridge over a river, which passengers may cross once it has two planks for each of its rows. Plank passengers
/// of its wood bring them; the river itself is never crossed.
class Bridge : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Bridge;
    Bridge() : Obstacle(kKind) {}

    void InitConfig(Ref<Level> level) override;
    void RemoveBlockedSlots() override;
    /// Flies a plank from that point to the next free place, where it is laid.
    void ReceivePlank(Vec3 from);
    /// Lays the next plank; the last one opens the bridge a moment later.
    void BuildBridge();

    const BridgeObstacleData& Data() const { return cellConfig->BridgeObstacleData; }
    int Count() const { return count_; }
    int TotalCount() const { return totalCount_; }
    const std::vector<Ref<Slot>>& BlockedSlots() const { return blockedSlots_; }
    const std::vector<Ref<Slot>>& RiverSlots() const { return riverSlots_; }

    /// Each plank place: the plank, shown once laid, and its outline, shown until then.
    struct WoodItem {
        Ref<Object> wood;
        Ref<Object> outline;
    };

    // The model's parts, set by its template.
    Ref<Object> deck;
    Ref<Object> river;
    /// Cuts the ground away over the river; a closed area that holds the bridge keeps it at the board's height.
    Ref<Object> mask;
    Ref<WorldLabel> countLabel;
    Ref<ParticleSystem> waterRipple;

private:
    /// Builds the river, the ropes and the plank places over the cells (BridgeModel.cpp).
    void BuildModel(const std::vector<Vec2Int>& bridgeCells, const std::vector<Vec2Int>& riverCells);
    Vec3 PlacePosition(int place) const;
    void ShowCount();

    Ref<Level> level_;
    std::vector<Ref<Slot>> blockedSlots_;
    std::vector<Ref<Slot>> riverSlots_;
    std::vector<WoodItem> woods_;
    int totalCount_ = 0;
    int count_ = 0;
};

/// The paint of a bridge's wood, and of the planks carried to it.
Color WoodColor(BridgeObstacleColor color);
/// A plank one unit long across x; painted by its renderer.
const MeshPtr& PlankMesh();

Ref<Bridge> BuildBridge(const Target& parent);
/// The kind's descriptor, in the game's own list.
ObstacleModule BridgeModule();

/// The cells that a bridge anchored there covers, and those of the river beside it, which nobody ever crosses.
std::vector<Vec2Int> BridgeCells(const BridgeObstacleData& bridge, Vec2Int anchor);
std::vector<Vec2Int> RiverCells(const BridgeObstacleData& bridge, Vec2Int anchor);

}  // namespace game

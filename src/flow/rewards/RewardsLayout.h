#pragma once

#include "Prelude.h"
#include "core/pool/SimpleObjectPool.h"

namespace game {

class RewardUI;
struct RewardData;

void InstallRewards();
/// The side of a reward cell at its full size.
inline constexpr float kRewardCellSize = 240;

/// One reward's picture and amount, or a chest, as every reward screen shows it.
Ref<RewardUI> BuildRewardCell(ui::Node parent, std::string name);
/// Lists a chest's rewards on an info panel's `items`: for each that a cell can show, a cell of `cells` drawn at
/// `scale` in a place of its own size, so that the panel is as wide as what it shows. A reward that cannot be shown,
/// or that the pool has no cell for, is left out.
void PlaceRewardCells(ui::Node items, const PoolTemplate& cells, const std::vector<RewardData>& rewards, float scale);
/// A flying icon of that picture, with a place for its amount when it carries one.
PoolTemplate FlyingIcon(std::string name, std::string sprite, bool hasText);

}  // namespace game

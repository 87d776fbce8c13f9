#pragma once

#include "Prelude.h"
#include "core/pool/SimpleObjectPool.h"

namespace game {

class RewardUI;

void InstallRewards();
/// The side of a reward cell at its full size.
inline constexpr float kRewardCellSize = 240;

/// One reward's picture and amount, or a chest, as every reward screen shows it.
Ref<RewardUI> BuildRewardCell(ui::Node parent, std::string name);
/// A flying icon of that picture, with a place for its amount when it carries one.
PoolTemplate FlyingIcon(std::string name, std::string sprite, bool hasText);

}  // namespace game

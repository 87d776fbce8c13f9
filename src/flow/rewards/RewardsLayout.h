#pragma once

#include "Prelude.h"

namespace game {

class RewardUI;

void InstallRewards();
/// One reward's picture and amount, or a chest, as every reward screen shows it.
Ref<RewardUI> BuildRewardCell(ui::Node parent, std::string name);

}  // namespace game

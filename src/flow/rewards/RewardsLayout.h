#pragma once

#include "Prelude.h"

namespace game {

class RewardUI;

/// The reward cell that every reward screen shows: a picture with its amount, a chest or a frame.
Ref<RewardUI> RewardCell(ui::Node parent, std::string name);

void InstallRewards();

}  // namespace game

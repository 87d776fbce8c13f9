#include "flow/rewards/RewardsLayout.h"

#include "core/registry/AddService.h"
#include "flow/rewards/FlyRewardsManager.h"

namespace game {

void InstallRewards() {
    AddService<FlyRewardsManager>("FlyRewardsManager");
}

}  // namespace game

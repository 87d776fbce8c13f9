#pragma once
// Why an ad is asked for. The members' names go to analytics and to the ad manager as they stand.

#include "Prelude.h"

namespace game {

enum class InterstitialRequestSource { level_success, level_fail, vip };

/// What a rewarded video pays for: the shared features' placements. A feature whose folder holds all of it registers
/// its own with `RegisterRewardedVideoSource`, and this list stays as it is.
enum class RewardedVideoSource {
    base_extra_slots,
    heart,
    roulette_bonus,
    booster_undo,
    booster_add_slots,
    booster_pick_passenger,
    vip,
    lucky_slot,
    booster_multiplebus,
};

std::string_view NameOf(InterstitialRequestSource source);
std::string_view NameOf(RewardedVideoSource source);
/// A placement of a feature's own, named as given to analytics and to the ad manager. The same name gives the same
/// source, a member's name that member.
RewardedVideoSource RegisterRewardedVideoSource(std::string_view name);

}  // namespace game

#pragma once
// Why an ad is asked for. The members' names go to analytics and to the ad manager as they stand.

#include "Prelude.h"

namespace game {

enum class InterstitialRequestSource { level_success, level_fail, vip };

/// What a rewarded video pays for.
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
    battle_pass_skip_tier,
};

std::string_view NameOf(InterstitialRequestSource source);
std::string_view NameOf(RewardedVideoSource source);

}  // namespace game

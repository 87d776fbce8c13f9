#include "core/ads/AdSources.h"

namespace game {

std::string_view NameOf(InterstitialRequestSource source) {
    static constexpr std::array kNames{"level_success", "level_fail", "vip"};
    return kNames.at(size_t(source));
}

std::string_view NameOf(RewardedVideoSource source) {
    static constexpr std::array kNames{
        "base_extra_slots",       "heart", "roulette_bonus", "booster_undo",        "booster_add_slots",
        "booster_pick_passenger", "vip",   "lucky_slot",     "booster_multiplebus", "battle_pass_skip_tier"};
    return kNames.at(size_t(source));
}

}  // namespace game

/*
 * Turns ad sources into their names, and names into rewarded sources. Rewarded sources below nine
 * come from a fixed table, later ones from a registry filled at run time, so lookup and
 * registration both try the table first.
 */
#include "core/ads/AdSources.h"

#include "core/registry/RegisteredValues.h"

namespace game {

namespace {

// Same order as the enum, as the value is the index: heart is 1.
constexpr std::array<std::string_view, 9> kRewardedNames{
    "base_extra_slots",       "heart", "roulette_bonus", "booster_undo",       "booster_add_slots",
    "booster_pick_passenger", "vip",   "lucky_slot",     "booster_multiplebus"};

RegisteredValues<RewardedVideoSource>& RegisteredSources() {
    static RegisteredValues<RewardedVideoSource> sources(kRewardedNames.size());
    return sources;
}

}  // namespace

std::string_view NameOf(InterstitialRequestSource source) {
    static constexpr std::array kNames{"level_success", "level_fail", "vip"};
    return kNames.at(size_t(source));
}

std::string_view NameOf(RewardedVideoSource source) {
    if (size_t(source) < kRewardedNames.size()) return kRewardedNames[size_t(source)];
    const std::optional<std::string_view> name = RegisteredSources().NameOf(source);
    if (!name) throw std::out_of_range(fmt::format("no rewarded video source {}", int(source)));
    return *name;
}

RewardedVideoSource RegisterRewardedVideoSource(std::string_view name) {
    const auto member = std::ranges::find(kRewardedNames, name);
    // Registering "heart" gives back member 1 and adds nothing to the registry.
    if (member != kRewardedNames.end()) return RewardedVideoSource(member - kRewardedNames.begin());
    return RegisteredSources().Register(name);
}

}  // namespace game

/*
 * Supplies the booster settings, from the remote JSON when it is present and parses, otherwise
 * from the built-in list. Load does not pass a parse error on to its caller.
 */
#include "aids/boosters/BoostersConfig.h"

#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

BoostersConfig BoostersConfig::BuiltIn() {
    // Entries follow BoosterType order: the second, AddSlots, unlocks at level 12.
    return {.configs = {
                {true, 5, 250, 750, 3}, {true, 12, 500, 750, 3}, {true, 16, 650, 750, 3}, {false, 16, 650, 750, 3}}};
}

std::shared_ptr<const BoostersConfig> BoostersConfig::Load() {
    const std::string text = Service<IConfigAPI>()->GetString("BOOSTERS_3.8", "");
    if (text.empty()) {
        auto builtIn = std::make_shared<BoostersConfig>(BuiltIn());
        Log::Info("{}", ToJson(*builtIn));
        return builtIn;
    }
    std::shared_ptr<BoostersConfig> config;
    try {
        config = std::make_shared<BoostersConfig>(FromJson<BoostersConfig>(text));
    } catch (const std::exception& error) {
        Log::Warning("BOOSTERS_3.8 does not parse ({}); using the built-in boosters", error.what());
        return std::make_shared<BoostersConfig>(BuiltIn());
    }
    const BoostersConfig builtIn = BuiltIn();
    // A remote list of two entries takes built-in entries 2 and 3; entries it does have are kept.
    for (size_t i = config->configs.size(); i < builtIn.configs.size(); ++i)
        config->configs.push_back(builtIn.configs[i]);
    return config;
}

}  // namespace game

/*
 * Both records are read afresh from the config service at each call, under the key their struct
 * declares, with built-in values passed along as the default; the caller receives a shared
 * pointer.
 */
#include "board/progression/LevelCompletionConfigs.h"

#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

std::shared_ptr<LevelRewardsConfig> LevelRewardsConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson(kRemoteKey, GetDefaultConfig());
}

std::shared_ptr<LevelCompletedPopupConfig> LevelCompletedPopupConfig::Remote() {
    return Remote({});
}

std::shared_ptr<LevelCompletedPopupConfig> LevelCompletedPopupConfig::Remote(LevelCompletedPopupConfig builtIn) {
    return Service<IConfigAPI>()->DeserializeJson(kRemoteKey, std::move(builtIn));
}

}  // namespace game

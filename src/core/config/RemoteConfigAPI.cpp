/*
 * Forwards each plain read, with the caller's default, to the `RemoteConfig` singleton and keeps
 * no values of its own. JSON records do not pass through here, as the base class serves them from
 * its cache.
 */
#include "core/config/RemoteConfigAPI.h"

#include "core/registry/ServiceLocator.h"
#include "core/sdk/RemoteConfig.h"

namespace game {

void RemoteConfigAPI::OnCreate() {
    // Registered under the interface's type, so a lookup has to ask for `IConfigAPI` and not for
    // this class.
    ServiceLocator::Add<IConfigAPI>(this);
}

float RemoteConfigAPI::GetFloat(std::string_view key, float defaultValue) const {
    return RemoteConfig::GetInstance().GetFloat(key, defaultValue);
}

int RemoteConfigAPI::GetInt(std::string_view key, int defaultValue) const {
    return RemoteConfig::GetInstance().GetInt(key, defaultValue);
}

bool RemoteConfigAPI::GetBool(std::string_view key, bool defaultValue) const {
    return RemoteConfig::GetInstance().GetBool(key, defaultValue);
}

std::string RemoteConfigAPI::GetString(std::string_view key, std::string_view defaultValue) const {
    return RemoteConfig::GetInstance().Get(key, defaultValue);
}

}  // namespace game

/*
 * Chooses between the remote value and the caller's default for each read. The typed getters share
 * one test, `UsesRemote`, and ask `RemoteConfig` only once it has found a text there. Malformed
 * JSON met by the header's `Get` is reported here.
 */
#include "core/config/LocalConfigAPI.h"

#include "core/sdk/RemoteConfig.h"

namespace game {
namespace {

// A type of its own, so that `PerGame` keeps this set apart from any other set of strings.
struct ReportedKeys : std::set<std::string> {};

bool UsesRemote(std::string_view key, bool preferRemote) {
    // An empty remote text counts as no value, so the caller's default is used and the error below
    // is logged.
    if (preferRemote && !RemoteConfig::GetInstance().Get(key).empty()) return true;
    Log::Error("No local config selected");
    return false;
}

}  // namespace

std::string LocalConfigAPI::GetString(std::string_view key, std::string_view defaultValue, bool preferRemote) {
    return UsesRemote(key, preferRemote) ? RemoteConfig::GetInstance().Get(key) : std::string(defaultValue);
}

int LocalConfigAPI::GetInt(std::string_view key, int defaultValue, bool preferRemote) {
    return UsesRemote(key, preferRemote) ? RemoteConfig::GetInstance().GetInt(key, 0) : defaultValue;
}

float LocalConfigAPI::GetFloat(std::string_view key, float defaultValue, bool preferRemote) {
    return UsesRemote(key, preferRemote) ? RemoteConfig::GetInstance().GetFloat(key, 0) : defaultValue;
}

bool LocalConfigAPI::GetBool(std::string_view key, bool defaultValue, bool preferRemote) {
    return UsesRemote(key, preferRemote) ? RemoteConfig::GetInstance().GetBool(key, false) : defaultValue;
}

void LocalConfigAPI::ReportMalformed(std::string_view key, const JsonError& error) {
    // `emplace` reports false for a key already in the set, so a bad value that is parsed at every
    // call is logged once per game.
    if (!PerGame<ReportedKeys>().emplace(key).second) return;
    Log::Error("The remote value \"{}\" is malformed, so its default is used: {}", key, error.what());
}

}  // namespace game

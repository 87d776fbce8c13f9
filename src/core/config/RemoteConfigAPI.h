/*
 * Joins a component's life cycle to the config interface: `OnCreate` publishes the object, and the
 * overrides supply the plain values. The JSON methods are inherited, together with the record
 * cache behind them.
 */
#pragma once

#include "Prelude.h"
#include "core/config/IConfigAPI.h"

namespace game {

/// Serves the values that the publisher's SDK holds.
class RemoteConfigAPI : public Component, public IConfigAPI {
public:
    float GetFloat(std::string_view key, float defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

protected:
    void OnCreate() override;
};

}  // namespace game

#include "flow/completion/UnlockProgressBarConfig.h"

#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

UnlockProgressBarConfig UnlockProgressBarConfig::BuiltIn() {
    const std::pair<const char*, int> unlocks[] = {
        {"Tunnels", 5},          {"Secret Passenger", 10}, {"Reserved Passenger", 25}, {"Rope Passenger", 45},
        {"Cloak Passenger", 70}, {"Bomb Passenger", 100},  {"Ice Passenger", 130},     {"Holding Passenger", 160},
        {"Stanchion", 190},      {"Chain", 220},           {"Glass Tunnel", 250},      {"Bridge", 280},
        {"Locked Area", 310},    {"Slinky", 340},          {"Conveyor", 370},
    };
    UnlockProgressBarConfig config;
    int start = 1;
    for (const auto& [key, unlock] : unlocks) {
        config.configs.push_back({.keyName = key, .startLevel = start, .unlockLevel = unlock});
        start = unlock;
    }
    return config;
}

const std::vector<UnlockProgressDetails>& UnlockProgressBarData() {
    static const std::vector<UnlockProgressDetails> details = {
        {"Tunnels", "mechanic_tunnel"},
        {"Secret Passenger", "mechanic_secret"},
        {"Reserved Passenger", "mechanic_reserved"},
        {"Rope Passenger", "mechanic_chained"},
        {"Cloak Passenger", "mechanic_curtain"},
        {"Bomb Passenger", "mechanic_bomb"},
        {"Ice Passenger", "mechanic_ice"},
        {"Holding Passenger", "mechanic_holding"},
        {"Stanchion", "mechanic_stanchion"},
        {"Chain", "mechanic_chain"},
        {"Glass Tunnel", "mechanic_glass_tunnel"},
        {"Bridge", "mechanic_bridge"},
        {"Locked Area", "mechanic_locked_area"},
        {"Slinky", "mechanic_moving_obstacle"},
        {"Moving Obstacle", "mechanic_moving_obstacle"},
        {"Conveyor", "mechanic_conveyor"},
        {"Pin", "mechanic_pin"},
        {"Ivy", "mechanic_ivy"},
    };
    return details;
}

std::shared_ptr<UnlockProgressBarConfig> UnlockProgressBarConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<UnlockProgressBarConfig>("New_Unlock_Progress_Bar");
}

}  // namespace game

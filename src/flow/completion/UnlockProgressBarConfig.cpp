/*
 * Holds the schedule of level spans and the pictures that go with them, joined only by the key's
 * text, so a key must be spelled alike on both sides to be found.
 */
#include "flow/completion/UnlockProgressBarConfig.h"

#include "board/gameplay/ObstacleModule.h"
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
    // Each span starts at the level where the one before it unlocks, so the spans follow on
    // without gap or overlap: the first runs over levels 1 to 4, the second over 5 to 9. This
    // holds only while the table stays in ascending order of level.
    int start = 1;
    for (const auto& [key, unlock] : unlocks) {
        config.configs.push_back({.keyName = key, .startLevel = start, .unlockLevel = unlock});
        start = unlock;
    }
    return config;
}

const std::vector<UnlockProgressDetails>& UnlockProgressBarData() {
    // The passengers' pictures; each obstacle's come with its module. Read again each time, as an obstacle registered
    // beyond the game's own adds its own.
    static std::vector<UnlockProgressDetails> details;
    // Refills the one shared vector, so a reference to an element taken from an earlier call must
    // not be kept past the next one.
    details = {
        {"Secret Passenger", "mechanic_secret"},   {"Reserved Passenger", "mechanic_reserved"},
        {"Rope Passenger", "mechanic_chained"},    {"Cloak Passenger", "mechanic_curtain"},
        {"Bomb Passenger", "mechanic_bomb"},       {"Ice Passenger", "mechanic_ice"},
        {"Holding Passenger", "mechanic_holding"}, {"Ivy", "mechanic_ivy"},
    };
    for (const ObstacleModule& obstacle : ObstacleModules()) {
        for (const auto& [key, sprite] : obstacle.unlockPictures) details.push_back({key, sprite});
    }
    return details;
}

std::shared_ptr<UnlockProgressBarConfig> UnlockProgressBarConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<UnlockProgressBarConfig>("New_Unlock_Progress_Bar");
}

}  // namespace game

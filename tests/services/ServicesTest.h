#pragma once

#include "core/registry/ServiceLocator.h"
#include "core/sdk/Attribution.h"
#include "play/PlayTest.h"

namespace game {

/// The whole game, resting on the home screen at level 12.
class ServicesTest : public PlayTest {
protected:
    static constexpr double kStartUpSeconds = 2;

    void BootToHome() {
        options.preferences.try_emplace("LEVEL", 12);
        Boot();
        Wait(kStartUpSeconds);
        Events();
    }

    /// The attribution events since the last call.
    static std::vector<std::string> SentTokens() {
        std::vector<std::string> tokens;
        for (const Json& line : Device::Current().GetJournal(Attribution::kJournal).TakeRecent()) {
            if (line["token"].IsString()) tokens.push_back(line["token"].AsString());
        }
        return tokens;
    }

    /// The names of the game's own analytics events since the last call.
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const Json& event : Events()) {
            if (!event["name"].AsString().starts_with("AdEvent_")) names.push_back(event["name"].AsString());
        }
        return names;
    }
};

}  // namespace game

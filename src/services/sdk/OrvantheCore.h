#pragma once

#include "Prelude.h"

namespace game {

/// One stay in the game, in Unix milliseconds.
struct SessionData {
    int64_t start_time = 0;
    int64_t end_time = 0;
};

/// The heart of the publisher's SDK: who the player is, since when, and whether the SDK has started.
class OrvantheCore : public Component {
public:
    /// Empty while the SDK's scene object does not exist.
    static Ref<OrvantheCore> Instance();

    const SessionData& GetCurrentSession();

    std::string gameID;
    std::string gameSecret;
    bool sdkIsReady = false;
    /// The first install, in Unix milliseconds.
    int64_t installTime = 0;
    std::string idfa;
    std::string idfv;
    std::string userId;
};

}  // namespace game

#pragma once

#include "Prelude.h"
#include "core/sdk/Adapters.h"
#include "core/sdk/StartAnswer.h"
#include "platform/time/DateTime.h"

namespace game {

/// One stay in the game, in Unix milliseconds.
struct SessionData {
    int64_t start_time = 0;
    int64_t end_time = 0;
};

/// The heart of the publisher's SDK: who the player is, since when, and whether the SDK has started.
/// It needs no network, as its back end is the data folder.
class OrvantheCore : public Component {
public:
    /// Empty while the SDK's scene object does not exist.
    static Ref<OrvantheCore> Instance();

    const SessionData& GetCurrentSession();
    /// Over all sessions.
    float MinutesPlayed() const;

    void AddAdapters(Ref<IOrvantheAdapter> adapter);
    /// The first adapter of that kind, or empty.
    template <class Adapter>
    Ref<Adapter> FindAdapter() const {
        for (const auto& adapter : Adapters) {
            if (auto match = adapter.As<Adapter>()) return match;
        }
        return {};
    }

    std::string gameID;
    /// Never to be logged.
    std::string gameSecret;
    bool sdkIsReady = false;
    /// The first install, in Unix milliseconds and as the device's local time.
    int64_t installTime = 0;
    DateTime installTimeForCv;
    /// Empty: a desktop has no advertising id.
    std::string idfa;
    std::string idfv;
    std::string userId;
    std::string consentStatus = "NotRequired";
    /// How many events this run has sent.
    int eventOrder = 0;
    StartAnswer startAnswer;
    std::vector<Ref<IOrvantheAdapter>> Adapters;

private:
    void OnCreate() override;
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override { StoreSession(); }

    void LoadIdentity();
    void StoreSession();

    std::optional<SessionData> session_;
    float minutesInEarlierSessions_ = 0;
};

}  // namespace game

/*
 * Sets up the SDK's shared state and keeps the play time. OnCreate publishes the object, then
 * loads the settings, the identity, the start answer and the session. Start runs the two
 * first-scene loaders and only then sets sdkIsReady. Pausing and quitting both store the minutes
 * played.
 */
#include "core/sdk/OrvantheCore.h"

#include <random>

#include "core/config/RemoteValues.h"
#include "core/sdk/LevelBookkeeping.h"
#include "core/sdk/OrvantheLog.h"
#include "core/sdk/Utils.h"
#include "core/storage/StoredValue.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr std::string_view kInstallTimeKey = "orvanthe_install_time";
constexpr std::string_view kMinutesPlayedKey = "orvanthe_minutes_played";

// An empty stored text counts as absent. Once a value is written, later runs get that one and
// their own first value is ignored.
std::string StoredOr(std::string_view key, const std::string& firstValue) {
    if (ReadStored(key, std::string()).empty()) WriteStored(key, firstValue);
    return ReadStored(key, std::string());
}

}  // namespace

Ref<OrvantheCore> OrvantheCore::Instance() {
    return PerGame<Ref<OrvantheCore>>();
}

const SessionData& OrvantheCore::GetCurrentSession() {
    if (!session_) {
        OrvantheLog::LogError("SESSION", "Current session was null when accessed");
        // The replacement is kept, so later calls return the same session and do not log again.
        session_ = SessionData{.start_time = Utils::Timestamp()};
    }
    return *session_;
}

float OrvantheCore::MinutesPlayed() const {
    return minutesInEarlierSessions_ + float(TimeSpan::FromSeconds(Time::Now()).TotalMinutes());
}

void OrvantheCore::AddAdapters(Ref<IOrvantheAdapter> adapter) {
    OrvantheLog::Log("Adapters", adapter->TypeName());
    Adapters.push_back(std::move(adapter));
}

void OrvantheCore::OnCreate() {
    // From here on Instance() finds this object, while the fields below are still being filled.
    PerGame<Ref<OrvantheCore>>() = this;
    Device& device = Device::Current();
    gameID = device.Setting("game_id");
    gameSecret = device.Secret("game_secret");
    LoadIdentity();
    startAnswer = *RemoteValues::DeserializeJson<StartAnswer>("orvanthe_start_answer");

    session_ = SessionData{.start_time = Utils::Timestamp()};
    minutesInEarlierSessions_ = ReadStored(kMinutesPlayedKey, 0.f);
    LevelBookkeeping::BeginSession();
}

void OrvantheCore::Start() {
    TamsikAdsLoad::FirstSceneLoading();
    OrvanthePushLoad::FirstSceneLoading();
    sdkIsReady = true;
}

void OrvantheCore::OnPause(bool paused) {
    if (paused) StoreSession();
}

void OrvantheCore::LoadIdentity() {
    const WallClock& clock = Device::Current().Clock();
    const DateTime now = clock.UtcNow();
    const std::string stored = StoredOr(kInstallTimeKey, now.ToString(DateTime::kIso));
    // A stored time that does not parse counts as now for this run; the stored text stays as it
    // is.
    const DateTime installed = DateTime::Parse(stored, DateTime::kIso).value_or(now);
    installTime = installed.UnixMilliseconds();
    installTimeForCv = clock.ToLocal(installed);

    // The ids only tell installs apart. They take nothing from the game's own random numbers, so that a first run
    // plays like any other with the same seed.
    std::mt19937_64 random(now.Ticks());
    idfv = StoredOr("orvanthe_idfv", fmt::format("{:016x}", random()));
    // Both draws happen in every run, even when the ids are stored, but only a first run's draws
    // are kept.
    userId = StoredOr("orvanthe_user_id", fmt::format("{:016x}", random()));
}

void OrvantheCore::StoreSession() {
    if (session_) session_->end_time = Utils::Timestamp();
    // Writes the whole total and leaves the base alone, so storing twice counts nothing twice:
    // from a base of 12, a pause at minute 3 writes 15 and a quit at minute 5 writes 17.
    WriteStored(kMinutesPlayedKey, MinutesPlayed());
}

}  // namespace game

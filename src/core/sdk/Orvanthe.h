#pragma once

#include "Prelude.h"
#include "core/sdk/Params.h"
#include "platform/json/Json.h"

namespace game {

/// The record whose values the publisher keeps in the cloud.
class IOrvantheStorage {
public:
    virtual ~IOrvantheStorage() = default;
    /// The record's values that the local store holds, by key.
    virtual Json Values() const = 0;
    /// The record's keys that the local store does not hold.
    virtual std::vector<std::string> MissingKeys() const = 0;
    /// Whether the local store holds the player's progress, which a new install or a wiped store lacks.
    virtual bool HoldsProgress() const = 0;
    /// Stores, of those keys, the values that `values` holds in the type of their property, and skips the others.
    /// Answers how many it stored.
    virtual int Fill(const Json& values, std::span<const std::string> keys) = 0;
};

/// The front door of the publisher's SDK. Nothing here reports back to its caller.
class Orvanthe {
public:
    static void Event(std::string_view type, int level, const std::optional<Params>& parameters = {},
                      std::string_view originalLevelId = {});
    static void LevelStarted(int level, std::string_view originalLevelId, const Params& parameters);
    static void LevelCompleted(int level, std::string_view originalLevelId, const Params& parameters);
    static void LevelFailed(int level, std::string_view originalLevelId, const Params& parameters);
    static void Transaction(std::string_view type, int level, int64_t amount, int64_t finalAmount,
                            std::string_view source);

    /// Fills the keys of the record that the local store lacks from the cloud copy, when it comes.
    static void LoadStorage(IOrvantheStorage& model);
    /// Sends a copy of the record as it is now; offline, it waits for the next connection.
    static void SaveStorage();
    /// The back end has granted something through the save record.
    static engine::Event<>& OnCollectibleClaimed();

    static void ShowFAQ();
    /// Starts a mail to the support address, with the player's ids below `body`.
    static void ShowSupportView(std::string_view subject, std::string_view body);
    /// Shows the privacy settings.
    static void ShowSettingsView();
};

}  // namespace game

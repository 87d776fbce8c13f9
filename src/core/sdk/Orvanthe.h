#pragma once

#include "Prelude.h"
#include "core/sdk/Params.h"

namespace game {

/// Marks the record whose values the publisher keeps in the cloud.
class IOrvantheStorage {
public:
    virtual ~IOrvantheStorage() = default;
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

    static void LoadStorage(IOrvantheStorage& model);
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

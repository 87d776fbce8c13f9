#pragma once

#include "Prelude.h"
#include "core/sdk/Orvanthe.h"

namespace game {

/// Keeps the cloud copy of the save record, behind `Orvanthe::LoadStorage` and `Orvanthe::SaveStorage`. The game
/// always plays on its local record; the cloud copy gives a store that has lost the record's keys (a new install, a
/// wiped data folder) their values back.
///
/// Each copy carries a version, one above the last that this install saved or heard of, and the backend keeps a
/// copy only over one of a lower version, so that a copy that waited on a device never replaces a later one. A copy
/// waits in the preference store until the backend has taken it or refused it as older; it goes when it is made, and
/// again each time the backend answers another request, so that one made offline goes at the next connection.
class StorageManager {
public:
    static StorageManager& GetInstance() { return PerGame<StorageManager>(); }

    /// How one exchange with the backend ended.
    struct Answer {
        enum class Kind { Delivered, Refused, Failed };
        Kind kind = Kind::Failed;
        int status = 0;
        int64_t errorCode = 0;
        /// The refusal's message, or why there was no answer.
        std::string message;
        Json record;
    };
    using Transport = std::function<void(std::string_view path, Json fields, std::function<void(const Answer&)>)>;

    /// The backend refuses a copy as older than the one it keeps.
    static constexpr int64_t kOlderCopyCode = 4092;
    /// How long after the load begins its answer may still fill the record: later, the player has played on with
    /// what the device had.
    static constexpr double kFillSeconds = 15;

    /// The way to the backend, given while the scene is composed; work waits until it is given.
    void SetTransport(Transport transport);
    /// The backend has answered a request: what waits goes now.
    void Reached();

    /// Asks for the cloud copy, whose values fill the keys of the record that the local store lacks now.
    void Load(IOrvantheStorage& model);
    /// Makes a copy of the record as it is now and sends it.
    void Save();

    /// Whether the game's start waits for the cloud copy: while it is on its way to a store that lacks the player's
    /// progress, for a few seconds at most, so that the first screen is chosen on the filled record.
    bool HoldsStart() const;
    static constexpr double kStartHoldSeconds = 3;

    /// The version of the last copy that this install made or heard of.
    int64_t Version() const;
    /// Whether a copy waits to be taken by the backend.
    bool HasWaitingCopy() const;

private:
    /// Whether the load may still fill keys that the local store lacks.
    bool AwaitsFill() const;
    /// Stores a copy of the record as it is now, of the next version, as the one that waits.
    void MakeCopy();
    void Send();
    void SendLoad();
    void HandleSaved(int64_t version, const Answer& answer);
    void HandleLoaded(const Answer& answer);
    void RaiseVersion(int64_t version);

    Transport transport_;
    IOrvantheStorage* model_ = nullptr;
    /// The record's keys that the local store lacked when the load began.
    std::vector<std::string> missingKeys_;
    double loadStartedAt_ = 0;
    bool lacksProgress_ = false;
    bool loadWanted_ = false;
    bool loadOnTheWay_ = false;
    /// The version of the copy on its way, 0 when none is.
    int64_t versionOnTheWay_ = 0;
    /// Beside the stored one, which a reset of the store deletes.
    int64_t version_ = 0;
};

}  // namespace game

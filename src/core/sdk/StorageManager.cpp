#include "core/sdk/StorageManager.h"

#include "core/sdk/OrvantheLog.h"
#include "core/storage/StoredValue.h"

namespace game {
namespace {

constexpr std::string_view kTag = "STORAGE";
constexpr std::string_view kVersionKey = "OrvantheStorageVersion";
/// The copy that waits for the backend: {"version": n, "data": {key: value}}.
constexpr std::string_view kWaitingCopyKey = "OrvantheStorageWaitingCopy";

std::optional<Json> WaitingCopy() {
    const std::string text = ReadStored(kWaitingCopyKey, std::string());
    if (text.empty()) return std::nullopt;
    try {
        Json copy = Json::Parse(text);
        if (copy["version"].IsInteger() && copy["data"].IsObject()) return copy;
    } catch (const JsonError&) {
    }
    OrvantheLog::LogError(kTag, "The waiting copy is unreadable and is dropped");
    DeleteStored(kWaitingCopyKey);
    return std::nullopt;
}

}  // namespace

void StorageManager::SetTransport(Transport transport) {
    // Nothing goes yet: the scene is being composed, and the SDK's core that fills each request is not there.
    transport_ = std::move(transport);
}

void StorageManager::Reached() {
    if (loadWanted_) SendLoad();
    Send();
}

int64_t StorageManager::Version() const {
    return std::max<int64_t>(version_, ReadStored(kVersionKey, 0));
}

void StorageManager::RaiseVersion(int64_t version) {
    version_ = std::max(Version(), version);
    WriteStored(kVersionKey, int(std::min<int64_t>(version_, INT32_MAX)));
}

bool StorageManager::HasWaitingCopy() const {
    return IsStored(kWaitingCopyKey);
}

void StorageManager::Load(IOrvantheStorage& model) {
    model_ = &model;
    missingKeys_ = model.MissingKeys();
    lacksProgress_ = !model.HoldsProgress();
    loadStartedAt_ = Time::Real();
    loadWanted_ = true;
    Reached();
}

void StorageManager::Save() {
    if (!model_) return OrvantheLog::LogError(kTag, "There is no record to save");
    MakeCopy();
    Send();
}

bool StorageManager::HoldsStart() const {
    return lacksProgress_ && loadOnTheWay_ && AwaitsFill() && Time::Real() - loadStartedAt_ < kStartHoldSeconds;
}

bool StorageManager::AwaitsFill() const {
    return loadWanted_ && !missingKeys_.empty() && Time::Real() - loadStartedAt_ <= kFillSeconds;
}

void StorageManager::MakeCopy() {
    RaiseVersion(Version() + 1);
    // Stored in this frame with what it holds, so that a kill cannot keep the one without the other.
    const Json copy = Json::Object{{"version", version_}, {"data", model_->Values()}};
    WriteStored(kWaitingCopyKey, copy.Dump());
}

void StorageManager::Send() {
    // A copy of a record that waits to be filled would replace the cloud copy with the local store's defaults.
    if (!transport_ || versionOnTheWay_ != 0 || AwaitsFill()) return;
    const std::optional<Json> copy = WaitingCopy();
    if (!copy) return;
    const int64_t version = (*copy)["version"].AsInt64();
    versionOnTheWay_ = version;
    transport_("/storage/save", *copy,
               [version](const Answer& answer) { StorageManager::GetInstance().HandleSaved(version, answer); });
}

void StorageManager::HandleSaved(int64_t version, const Answer& answer) {
    versionOnTheWay_ = 0;
    const std::optional<Json> waiting = WaitingCopy();
    const bool isWaiting = waiting && (*waiting)["version"].AsInt64() == version;
    const bool older = answer.kind == Answer::Kind::Refused && answer.errorCode == kOlderCopyCode;
    // A copy that the backend can never take (a bad body) would go again at every answer.
    const bool unreadable = answer.kind == Answer::Kind::Refused && (answer.status == 400 || answer.status == 413);
    if (answer.kind == Answer::Kind::Delivered || older || unreadable) {
        if (isWaiting) DeleteStored(kWaitingCopyKey);
        if (older) {
            // The backend holds a later copy than this install knew of: the next copy must be of a later version.
            OrvantheLog::Log(kTag, fmt::format("The backend keeps a later copy than {}", version));
            loadWanted_ = true;
            SendLoad();
        } else if (unreadable) {
            OrvantheLog::LogError(kTag, "The backend cannot take the copy: " + answer.message);
        }
        // A copy made while this one was on its way goes now.
        Send();
    }
}

void StorageManager::SendLoad() {
    if (!transport_ || loadOnTheWay_ || !loadWanted_) return;
    loadOnTheWay_ = true;
    transport_("/storage", Json::Object(),
               [](const Answer& answer) { StorageManager::GetInstance().HandleLoaded(answer); });
}

void StorageManager::HandleLoaded(const Answer& answer) {
    loadOnTheWay_ = false;
    if (answer.kind != Answer::Kind::Delivered) return;
    const bool awaitedFill = AwaitsFill();
    loadWanted_ = false;
    const Json& data = answer.record["data"];
    const int64_t version = answer.record["version"].IsInteger() ? answer.record["version"].AsInt64() : 0;
    RaiseVersion(version);
    if (model_ && data.IsObject() && awaitedFill && version > 0) {
        const int filled = model_->Fill(data, missingKeys_);
        missingKeys_.clear();
        if (filled == 0) return Send();
        OrvantheLog::Log(kTag, fmt::format("{} keys of the record are filled from the cloud copy {}", filled, version));
        // A copy made before the fill holds the defaults that it replaced.
        if (HasWaitingCopy()) MakeCopy();
        // The features that hold stored values read them again.
        Orvanthe::OnCollectibleClaimed().Raise();
    } else if (!missingKeys_.empty() && version > 0) {
        OrvantheLog::Log(kTag, "The cloud copy came too late to fill the record");
    }
    missingKeys_.clear();
    Send();
}

}  // namespace game

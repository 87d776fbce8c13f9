/*
 * Turns the game's calls into journal lines and hands the rest to the SDK's other parts. Events
 * and transactions are built by NewLine, then numbered, timed and appended by Send. Storage calls
 * go to StorageManager, and the help, mail and privacy screens go to whichever adapter the core
 * holds. Without a matching adapter those screens do not open.
 */
#include "core/sdk/Orvanthe.h"

#include "core/sdk/LevelBookkeeping.h"
#include "core/sdk/OrvantheCore.h"
#include "core/sdk/OrvantheLog.h"
#include "core/sdk/StorageManager.h"
#include "core/sdk/Utils.h"
#include "platform/Device.h"

namespace game {
namespace {

// Held per game, so that StorageManager, which raises the event after a fill, and its listeners
// reach the same object.
struct SdkEvents {
    Event<> collectibleClaimed;
};

Json NewLine(std::string_view name, int level, Json::Object params) {
    return Json::Object{{"name", name}, {"level", level}, {"params", std::move(params)}};
}

// Numbers and times are given here, at the moment of appending, so the order in the journal
// follows the order of the calls. The counter is raised before it is read: the first line of a run
// gets 1, the second 2. Without a core the line is still appended, but has no "order".
void Send(Json line) {
    if (const auto core = OrvantheCore::Instance()) line.Set("order", ++core->eventOrder);
    line.Set("time", Utils::Timestamp());
    Device::Current().GetJournal(Device::kAnalyticsJournal).Append(line);
}

// Empty both when there is no core and when the core has no such adapter, so callers need a single
// check.
template <class Adapter>
Ref<Adapter> FindAdapter() {
    const auto core = OrvantheCore::Instance();
    return core ? core->FindAdapter<Adapter>() : nullptr;
}

}  // namespace

void Orvanthe::Event(std::string_view type, int level, const std::optional<Params>& parameters,
                     std::string_view originalLevelId) {
    Json::Object params;
    // Without parameters the line still carries "params", as an empty object.
    if (parameters)
        parameters->ForEach([&](const std::string& key, const auto& value) { params.push_back({key, value}); });

    Json line = NewLine(type, level, std::move(params));
    if (!originalLevelId.empty()) line.Set("levelId", originalLevelId);
    // Custom data stands beside "params", not inside it, and is left out when empty.
    if (parameters && !parameters->customData.empty()) line.Set("customData", parameters->customData);
    Send(std::move(line));
}

void Orvanthe::LevelStarted(int level, std::string_view originalLevelId, const Params& parameters) {
    Event("level_started", level, parameters, originalLevelId);
    LevelBookkeeping::Started(level);
}

void Orvanthe::LevelCompleted(int level, std::string_view originalLevelId, const Params& parameters) {
    Event("level_completed", level, parameters, originalLevelId);
    LevelBookkeeping::Completed(level);
}

void Orvanthe::LevelFailed(int level, std::string_view originalLevelId, const Params& parameters) {
    Event("level_failed", level, parameters, originalLevelId);
    LevelBookkeeping::Failed(level);
}

void Orvanthe::Transaction(std::string_view type, int level, int64_t amount, int64_t finalAmount,
                           std::string_view source) {
    // Stricter than Event, which journals its line even without a core.
    if (!OrvantheCore::Instance()) {
        Log::Warning("The Orvanthe SDK is not set up in the first scene; a transaction is dropped.");
        return;
    }
    Send(NewLine("transaction", level,
                 {{"type", type}, {"amount", amount}, {"final_amount", finalAmount}, {"source", source}})
             .Set("path", "/v3/transaction"));
}

// The record lives in the preference store, which is committed at the end of each frame: committing here instead
// could store half of a purchase. The cloud copy only follows it.
void Orvanthe::LoadStorage(IOrvantheStorage& model) {
    OrvantheLog::Log("STORAGE", "Loading storage data");
    StorageManager::GetInstance().Load(model);
}

void Orvanthe::SaveStorage() {
    OrvantheLog::Log("STORAGE", "Saving storage data");
    StorageManager::GetInstance().Save();
}

engine::Event<>& Orvanthe::OnCollectibleClaimed() {
    return PerGame<SdkEvents>().collectibleClaimed;
}

void Orvanthe::ShowFAQ() {
    if (const auto support = FindAdapter<ISupportAdapter>()) support->ShowFAQ();
}

void Orvanthe::ShowSupportView(std::string_view subject, std::string_view body) {
    const auto core = OrvantheCore::Instance();
    const std::string address = Device::Current().Setting("support_address");
    const std::string text =
        fmt::format("{}\n\nOrvanthe ID: {}\nIDFV: {}\nGame ID: {}", body, core->userId, core->idfv, core->gameID);
    // The desktop's mail program comes first. With no address set, or when ComposeMail answers
    // false, the support adapter gets the same subject and text.
    if (!address.empty() && Device::Current().GetDesktop().ComposeMail(address, subject, text)) return;
    if (const auto support = FindAdapter<ISupportAdapter>()) support->ShowMail(address, subject, text);
}

void Orvanthe::ShowSettingsView() {
    if (const auto consent = FindAdapter<IConsentAdapter>()) {
        // An adapter is only ever found through the core, so finding one also shows that the core
        // read here exists.
        consent->ShowSettings(consent->IsConsentManagerInitialized(), OrvantheCore::Instance()->userId);
    }
}

}  // namespace game

/*
 * Passes analytics events to the SDK and writes a readable copy of them to the log. The forms of
 * Track that carry fields or parameters build a description and meet in SendAndLog, while the
 * name-only form and transactions go straight to the SDK. The stored level_, first read in Start,
 * stands in wherever the caller gives no level.
 */
#include "services/analytics/TrackAPI.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/log/TamsikLogger.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "core/util/Text.h"
#include "services/analytics/TrackedValues.h"

namespace game {
namespace {

// Turns one field into log text, such as ", is_active - True". An empty value or a bool is first
// turned into text and passed back in, so the recursion ends in the last branch.
template <class T>
std::string Describe(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, std::monostate>) {
        return Describe(key, "");
    } else if constexpr (std::is_same_v<T, bool>) {
        return Describe(key, BoolText(value));
    } else {
        return fmt::format(", {} - {}", key, value);
    }
}

// Sorts a value into the list of its type. Other types match no line, so a bool or an empty field
// shows in the log but is not sent.
template <class T>
void AddIfSendable(Params& bag, std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, int>) bag.intVals.emplace_back(key, value);
    if constexpr (std::is_same_v<T, double>) bag.doubleVals.emplace_back(key, value);
    if constexpr (std::is_same_v<T, std::string_view>) bag.stringVals.emplace_back(key, value);
}

void SendAndLog(std::string_view name, int level, const Params& bag, std::string_view description) {
    Orvanthe::Event(name, level, bag);
    TamsikLogger::Log(fmt::format("Orvanthe Event -> {} : Level - {}{}", name, level, description),
                      LogEnvironment::Production, LogType::Event);
}

}  // namespace

void TrackAPI::OnCreate() {
    ServiceLocator::Add<ITrackAPI>(this);
}

void TrackAPI::Start() {
    level_ = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

void TrackAPI::Track(Text name, int level, Fields fields) {
    Params bag;
    std::string description;
    for (const auto& field : fields) {
        std::visit(
            [&](const auto& value) {
                AddIfSendable(bag, field.first, value);
                description += Describe(field.first, value);
            },
            field.second);
    }
    SendAndLog(name, level, bag, description);
}

void TrackAPI::Track(Text name, const Params& parameters) {
    std::string description;
    parameters.ForEach([&](Text key, const auto& value) { description += Describe(key, value); });
    SendAndLog(name, level_, parameters, description);
}

void TrackAPI::Track(Text name) {
    Orvanthe::Event(name, level_);
}

// Only the source is lowered in case; the type goes out as given.
void TrackAPI::TrackTransaction(Text type, Text source, int amount, int finalAmount) {
    Orvanthe::Transaction(type, level_, amount, finalAmount, ToLower(source));
}

}  // namespace game

/*
 * Appends attribution events and ad revenue to one shared journal, each entry with its own
 * timestamp. Callers first turn an event name into a token and then track that token.
 */
#include "core/sdk/Attribution.h"

#include "core/sdk/Utils.h"
#include "platform/Device.h"

namespace game {

std::string Attribution::Token(std::string_view event) {
    const std::string token = Device::Current().Setting(fmt::format("attribution_token_{}", event));
    // With no setting for "level_5" the token is "level_5" itself, so the result is empty only for
    // an empty event name.
    return token.empty() ? std::string(event) : token;
}

void Attribution::TrackEvent(std::string_view token) {
    if (token.empty()) return;
    Device::Current().GetJournal(kJournal).Append(Json::Object{{"token", token}, {"time", Utils::Timestamp()}});
}

void Attribution::TrackAdRevenue(const AdImpression& impression, std::string_view formatName) {
    // An impression without a revenue is still recorded, with 0.
    Device::Current().GetJournal(kJournal).Append(Json::Object{{"revenue", impression.revenue.value_or(0)},
                                                               {"precision", impression.precision},
                                                               {"format", formatName},
                                                               {"network", impression.adNetwork},
                                                               {"instance", impression.instanceName},
                                                               {"time", Utils::Timestamp()}});
}

}  // namespace game

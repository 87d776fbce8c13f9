#pragma once

#include "Prelude.h"
#include "platform/ads/IAdMediation.h"

namespace game {

/// The attribution service, by which campaigns are measured. Locally it is a journal in the data folder.
class Attribution {
public:
    static constexpr std::string_view kJournal = "attribution";

    /// This build's token for an event: the setting "attribution_token_<event>", else the event's own name.
    static std::string Token(std::string_view event);
    /// An empty token switches its event off.
    static void TrackEvent(std::string_view token);
    static void TrackAdRevenue(const AdImpression& impression, std::string_view formatName);
};

}  // namespace game

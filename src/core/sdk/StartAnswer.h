#pragma once
// What the publisher's back end tells the SDK when it starts. Locally it is the remote record "orvanthe_start_answer".

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

struct InternalConfig {
    bool ads_disabled = false;
    bool dynamic_events_enabled = true;
    bool crash_reporting = true;
    bool debug_logging = false;
    JSON_FIELDS(ads_disabled, dynamic_events_enabled, crash_reporting, debug_logging)
};

struct AdConfig {
    bool price_floors = false;
    bool interstitial_price_floors = false;
    bool rewarded_price_floors = false;
    bool test_flow = false;
    /// Seconds before each further try at loading an ad; the last one repeats.
    std::vector<int> retry_periods{2, 4, 8, 16, 32, 64};
    JSON_FIELDS(price_floors, interstitial_price_floors, rewarded_price_floors, test_flow, retry_periods)
};

/// An attribution event that is sent once, when its condition first holds. See EventCondition.h.
struct DynamicEvent {
    std::string token;
    std::string condition;
    JSON_FIELDS(token, condition)
};

/// Which campaign brought the player.
struct InstallAttribution {
    std::string adid;
    std::string network_name;
    std::string campaign_name;
    std::string adgroup_name;
    std::string creative_name;
    double ua_cost = 0;
    JSON_FIELDS(adid, network_name, campaign_name, adgroup_name, creative_name, ua_cost)
};

struct StartAnswer {
    InternalConfig internal_config;
    AdConfig ad_config;
    std::vector<DynamicEvent> dynamic_events;
    InstallAttribution attribution;
    /// The test group that the remote values were chosen for.
    std::string user_tag;
    JSON_FIELDS(internal_config, ad_config, dynamic_events, attribution, user_tag)
};

}  // namespace game

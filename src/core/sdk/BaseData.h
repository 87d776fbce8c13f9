/*
 * Holds the common fields of the back end's requests as plain data, with one method that fills
 * most of them and one list that names them for JSON. The member names use the back end's
 * spelling, so renaming one changes the request.
 */
#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Who is asking: the envelope that every request body of the social back end extends.
struct BaseData {
    void FillBaseData(int64_t sessionId);

    std::string platform = "android";
    std::string idfa;
    std::string idfv;
    std::string bundle;
    std::string lang;
    std::string app_version;
    std::string build_number;
    std::string device_cpu_arch;
    std::string os_version;
    std::string sdk_version;
    std::string quillon_version;
    std::string device_model;
    std::string user_tag;
    int64_t create_date = 0;
    int64_t session_id = 0;
    // The start time of the core's current session, whereas session_id is whatever the caller
    // passed in.
    int64_t real_session_id = 0;
    float real_time_since_start_up = 0;
    // Receives the same value as install_time.
    int64_t first_install_time = 0;
    int64_t install_time = 0;
    std::string timezone_offset;
    std::string user_id;
    std::string orvanthe_id;
    std::string consent_status;
    int order = 0;
    // Left untouched by FillBaseData.
    std::vector<Json> mirror_data;
    std::string adid;
    std::string network_name;
    std::string campaign_name;
    std::string adgroup_name;
    std::string creative_name;
    double ua_cost = 0;
    std::string locale;

    // A new field has to be added here as well as above to take part in the JSON.
    JSON_FIELDS(platform, idfa, idfv, bundle, lang, app_version, build_number, device_cpu_arch, os_version, sdk_version,
                quillon_version, device_model, user_tag, create_date, session_id, real_session_id,
                real_time_since_start_up, first_install_time, install_time, timezone_offset, user_id, orvanthe_id,
                consent_status, order, mirror_data, adid, network_name, campaign_name, adgroup_name, creative_name,
                ua_cost, locale)
};

}  // namespace game

/*
 * Fills the request envelope with a snapshot of the moment: first from the device and its
 * settings, then from the system, the clock and the SDK core. The core must exist by then, as its
 * instance is used unchecked. Nothing is refreshed later, so a body sent afterwards needs a new
 * call for a current time and event order.
 */
#include "core/sdk/BaseData.h"

#include "core/sdk/OrvantheCore.h"
#include "core/sdk/Utils.h"
#include "core/sdk/Version.h"
#include "platform/Device.h"
#include "platform/desktop/SystemInfo.h"

namespace game {

void BaseData::FillBaseData(int64_t sessionId) {
    Device& device = Device::Current();
    bundle = device.Setting("application_id");
    app_version = Device::AppVersion();
    build_number = device.Setting("build_number");
    sdk_version = quillon_version = Version::SDK_VERSION;

    const SystemInfo system = SystemInfo::Read();
    device_cpu_arch = system.processor;
    os_version = system.operatingSystem;
    device_model = system.model;
    locale = system.locale;
    lang = system.Language();

    create_date = Utils::Timestamp();
    session_id = sessionId;
    real_time_since_start_up = float(Time::Real());
    const TimeSpan offset = device.Clock().UtcOffset();
    // The sign comes from the whole offset and the parts lose theirs: minus 3 hours 30 minutes
    // gives "-03:30". Taken from the hours alone, it would be lost for an offset of minus 30
    // minutes.
    timezone_offset = fmt::format("{}{:02}:{:02}", offset < TimeSpan::Zero() ? '-' : '+', std::abs(offset.Hours()),
                                  std::abs(offset.Minutes()));

    const auto core = OrvantheCore::Instance();
    idfa = core->idfa;
    idfv = core->idfv;
    user_id = orvanthe_id = core->userId;
    user_tag = core->startAnswer.user_tag;
    real_session_id = core->GetCurrentSession().start_time;
    first_install_time = install_time = core->installTime;
    consent_status = core->consentStatus;
    // Copied as it stands; the counter is not advanced here.
    order = core->eventOrder;

    const InstallAttribution& attribution = core->startAnswer.attribution;
    adid = attribution.adid;
    network_name = attribution.network_name;
    campaign_name = attribution.campaign_name;
    adgroup_name = attribution.adgroup_name;
    creative_name = attribution.creative_name;
    ua_cost = attribution.ua_cost;
}

}  // namespace game

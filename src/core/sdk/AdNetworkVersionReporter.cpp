/*
 * Reads a JSON table of ad networks from the assets and sets one crash report key for each. A JSON
 * error is logged and goes no further, so start-up carries on without the versions.
 */
#include "core/sdk/AdNetworkVersionReporter.h"

#include "core/sdk/CrashReporter.h"
#include "core/sdk/OrvantheLog.h"
#include "core/util/Text.h"
#include "engine/assets/Assets.h"
#include "platform/json/Json.h"

namespace game {

void AdNetworkVersionReporter::Report() {
    try {
        const Json versions = Json::Parse(Assets::ReadText("config/ad_networks.json").value_or(""));
        for (const auto& [network, adapters] : versions["Networks"].AsObject()) {
            // The network's name is lowercased into the key: "Foo" gives
            // "ad_network_foo_android_adapter".
            CrashReporter::Instance().SetKey(fmt::format("ad_network_{}_android_adapter", ToLower(network)),
                                             adapters["Android"].AsString());
        }
    } catch (const JsonError& error) {
        OrvantheLog::Log("AdNetworkVersionReporter", fmt::format("No ad network versions: {}", error.what()));
    }
}

}  // namespace game

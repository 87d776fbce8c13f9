/*
 * Sends requests signed with the game's credentials and turns the callback of the HTTP client into
 * a routine that can be awaited. The credentials are copied from the core on construction, so the
 * core must exist before any transport does.
 */
#include "core/sdk/GenericNetworkManager.h"

#include "core/sdk/OrvantheCore.h"
#include "platform/Device.h"

namespace game {

SocialTransport::SocialTransport()
    : gameID_(OrvantheCore::Instance()->gameID), gameSecret_(OrvantheCore::Instance()->gameSecret) {}

Routine SocialTransport::Send(std::string url, std::string body, int timeoutSeconds, bool isPut,
                              HttpClient::Callback onDone) const {
    // Everything is moved or copied into the request, and Exchange is static, so the routine never
    // touches this object again.
    return Exchange({.url = std::move(url),
                     .method = isPut ? "PUT" : "POST",
                     .headers = {{"Content-Type", "application/json"},
                                 {"GameID", gameID_},
                                 {"Authorization", "Bearer " + gameSecret_}},
                     .body = std::move(body),
                     .timeoutSeconds = double(timeoutSeconds)},
                    std::move(onDone));
}

Routine SocialTransport::Exchange(HttpRequest request, HttpClient::Callback onDone) {
    // Shared, because the routine may be stopped while the request is still on its way.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    Device::Current().Http().Send(Host(), request, [answer](const HttpResponse& response) { *answer = response; });
    co_await Until([answer] { return answer->has_value(); });
    // Runs only if the routine is still alive; after a stop, a late answer just lands in the
    // shared slot.
    onDone(**answer);
}

}  // namespace game
